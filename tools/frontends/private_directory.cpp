#include "private_directory.h"

#include "front_end.h"

namespace zet::frontend {

PrivateDirectory::PrivateDirectory() : directory_("zetfe"), path_(directory_.Path()) {
  if (path_.empty()) Refuse("cannot make a temporary directory");
}

}  // namespace zet::frontend
