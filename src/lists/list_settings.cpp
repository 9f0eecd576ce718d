#include "lists/list_settings.h"

namespace zet {

namespace {

void TakeRunKeys(ListSettings& to, ListSettings& from) {
  to.ListFile = std::move(from.ListFile);
  to.AddFile = std::move(from.AddFile);
  to.ArcCmd = std::move(from.ArcCmd);
  to.ArcDiz = std::move(from.ArcDiz);
  to.ArcCmt = std::move(from.ArcCmt);
  to.DelAscii = from.DelAscii;
  to.Private = from.Private;
}

}  // namespace

void ListSettings::ResetRunKeys() {
  ListSettings fresh;
  TakeRunKeys(*this, fresh);
}

void ListSettings::ResetSectionKeys() {
  ListSettings fresh;
  TakeRunKeys(fresh, *this);
  *this = std::move(fresh);
}

}  // namespace zet
