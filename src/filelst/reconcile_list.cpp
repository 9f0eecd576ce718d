#include "filelst/reconcile_list.h"

#include "filelst/filelst_state.h"
#include "filelst/list_row.h"
#include "frame/display.h"

namespace zet {

void ReconcileList() {
  fileList.counts = {};
  StatusLine();
  StartListRow();
}

}  // namespace zet
