#include "lists/list_merge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/init_settings.h"
#include "frame/display.h"
#include "frame/errors.h"
#include "frame/progress.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/list_layout.h"
#include "lists/list_maker.h"
#include "lists/list_open.h"
#include "lists/list_settings.h"
#include "platform/cp437.h"
#include "platform/dos_file.h"

namespace zet {

namespace {

int PercentCopied(std::int64_t position, std::int64_t size) {
  if (size <= 0) return 100;
  return static_cast<int>((position * 100 + size / 2) / size);
}

/// Whole blocks, enough for the part at once when it is small.
std::size_t TransferRoom(std::int64_t partSize) {
  std::size_t blocks = static_cast<std::size_t>(partSize) / kMergeBlock + 1;
  return std::min(blocks, kBlocksPerTransfer) * kMergeBlock;
}

// A short read is the end of the part; a short write is a full disk, which
// must not pass for a finished list. The progress line shows for each block
// of the part, the last and short one (maybe empty) included, whatever the
// reads take at once. Each write ends at a whole transfer's offset of the
// list, `listAt` on: the host keeps the list in large pages, which are
// cheaper to fill and to free.
std::int64_t CopyPart(std::string_view part, BinaryOut& list, std::int64_t listAt, std::string_view label) {
  BinaryIn in;
  CheckDos(in.Open(part));
  std::int64_t size = in.Size();
  std::vector<char> blocks(TransferRoom(size));
  int spinner = 1;
  for (std::int64_t block = 0;;) {
    std::int64_t start = in.Position();
    std::size_t want = blocks.size() - static_cast<std::size_t>(listAt % static_cast<std::int64_t>(blocks.size()));
    std::size_t got = in.Read(blocks.data(), want);
    std::int64_t end = start + static_cast<std::int64_t>(got);
    bool last = got < want;
    for (; block < end || (last && block == end); block += kMergeBlock)
      spinner = ProgressSpinner(spinner, label, ZeroPad3(PercentCopied(block, size)));
    if (list.Write(blocks.data(), got) != got) RunTimeError(dos_error::kWriteFault);
    listAt += static_cast<std::int64_t>(got);
    if (last) break;
  }
  in.Close();
  return listAt;
}

}  // namespace

void CompleteList(ListRun& list) {
  // A section without an AREA line still makes a whole list, with an empty
  // table of contents.
  if (!list.body.IsOpen()) StartContents(list);
  std::string_view filesWord = list.maker->filesWord;
  WriteLines(list.body, SummaryBoxLines(init.BoardName, list.counters, list.totals, filesWord, true));
  WriteLines(list.head, ContentsFootLines(list.totals));
  list.body.Close();
  StatusMessage("■ Merging Master File"_cp);
  LogLine(" + Merging and Clearing Master File");
  list.head.Close();
  MergeList(kBodyPart, kHeadPart, list.settings.ListFile);
}

void MergeList(std::string_view bodyPart, std::string_view headPart, std::string_view listName) {
  // Readers keep the previous list until this one is whole.
  BinaryOut list;
  CheckDos(list.Create(listName, Publish::Whole));
  std::int64_t headSize = CopyPart(headPart, list, 0, " -Merge Header   : ");
  CopyPart(bodyPart, list, headSize, " -Merge List     : ");
  list.Close();
  CheckDos(EraseFile(bodyPart));
  CheckDos(EraseFile(headPart));
}

void AppendPartLines(std::string_view part, TextOut& list) {
  TextIn in;
  CheckDos(in.Open(part));
  for (auto lines = in.NextLines(); !lines.empty(); lines = in.NextLines())
    for (std::string_view line : lines) list.WriteLine(line);
  in.Close();
}

}  // namespace zet
