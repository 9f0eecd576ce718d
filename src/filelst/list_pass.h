#pragma once
// FILELST's work on one area: the reconciliation and the sort of its list
// are one pass. The pass holds the list's lock (ListLock) from before it
// reads the list until its last publish; reads the list once, copying it to
// the backup's work file as it goes; builds the new list (held for the sort
// while it fits the sort's table); and publishes the backup, then the list,
// once each. Right before each rename the list must still be the one read:
// a list another program changed meanwhile (the board appending an
// upload's entry) is never overwritten but read again, and left alone when
// it changes again.
//
// FILES.BAK is the list as it stood before the run. A run that changes the
// list replaces it. A run that changes nothing keeps the backup an earlier
// run made (the only copy of the list before that run's changes), so that
// two runs one after the other leave what one run leaves; where there is
// none, a sort makes one as it always did, and a reconciliation alone
// makes none.
#include <cstdint>

namespace zet {

struct CurrentArea;
struct FileListRun;

/// For area n, as the walk read its record, with the run's switches in force.
void MaintainList(FileListRun& fileList, std::int32_t n, const CurrentArea& area);

}  // namespace zet
