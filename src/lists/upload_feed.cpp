#include "lists/upload_feed.h"

#include <string>

#include "config/init_settings.h"
#include "frame/display.h"
#include "frame/run_log.h"
#include "frame/run_state.h"
#include "frame/text.h"
#include "lists/area_walk.h"
#include "lists/atom_feed.h"
#include "lists/atom_text.h"
#include "lists/file_location.h"
#include "lists/list_merge.h"
#include "lists/list_open.h"
#include "lists/list_settings.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/local_time.h"
#include "platform/run_exit.h"
#include "tribbs/board_data.h"

namespace zet {

namespace {

std::string RunTime() {
  CalendarDate today = Today();
  ClockTime now = TimeOfDay();
  int offset = LocalUtcOffsetMinutes(today, now.hour, now.minute, now.second);
  return AtomTime(today, now.hour, now.minute, now.second, offset);
}

void WriteFeed(ListRun& listRun) {
  const ListSettings& s = listRun.settings;
  std::vector<FeedEntry> entries = listRun.feed.Newest();
  StatusMessage("■ Writing the feed"_cp);
  LogLine(" + Writing the feed : " + s.Feed + " (" + IntText(static_cast<long long>(entries.size())) + " entries)");
  const ProductEdition& product = run.Product;
  FeedHead head{init.BoardName, s.Feed, s.FeedUrl, RunTime(), std::string(product.name), std::string(product.version)};
  // Readers keep the previous feed until this one is whole.
  TextOut feed;
  CheckDos(feed.Create(s.Feed, Publish::Whole));
  for (const std::string& line : AtomFeedLines(head, entries)) feed.WriteLine(line);
  feed.Close();
}

}  // namespace

// Like every key of the section, FEED and FEEDLINK act on the AREA lines
// after them; FEEDURL is read when the feed is written.
std::string_view FeedLineTooLate(std::string_view key) {
  if (key == "FEED") return "the files of the AREA lines before it are not in the feed";
  if (key == "FEEDLINK") return "the files of the AREA lines before it have no link in the feed";
  return {};
}

bool ApplyFeedKey(ListRun& listRun, std::string_view key, std::string_view value) {
  ListSettings& s = listRun.settings;
  std::string* setting = key == "FEED" ? &s.Feed : key == "FEEDURL" ? &s.FeedUrl : key == "FEEDLINK" ? &s.FeedLink : nullptr;
  if (setting == nullptr) return false;
  *setting = std::string(value);
  std::string_view late = FeedLineTooLate(key);
  if (!late.empty() && listRun.FirstAreaDone)
    LogLine("  ! " + std::string(key) + "=" + std::string(value) + " after an AREA line : " + std::string(late));
  return true;
}

void OpenNewList(ListRun& listRun) {
  OpenList(listRun);
  listRun.feed.Clear();
}

void CompleteNewList(ListRun& listRun) {
  CompleteList(listRun);
  if (!listRun.settings.Feed.empty()) WriteFeed(listRun);
  listRun.feed.Clear();
}

AreaFeed::AreaFeed(ListRun& listRun, const CurrentArea& area, bool newFiles)
    : listRun_(listRun), area_(area), wanted_(newFiles && !listRun.settings.Feed.empty()) {}

void AreaFeed::Take(const ListEntry& entry) {
  if (!wanted_) return;
  ListDate date = EntryDate(entry.line, listRun_.columns);
  CalendarDate day = CalendarDayOf(date.day, date.month, FullYear(date));
  if (!listRun_.feed.Wants(day)) return;
  FeedEntry file;
  file.day = day;
  file.name = EntryFileName(entry.line);
  file.areaName = TrimBlanks(area_.Name);
  file.areaNumber = listRun_.AreaNumber;
  file.size = EntrySize(entry.line, listRun_.columns);
  file.lines.push_back(TrimBlanks(entry.line.size() > 31 ? std::string_view(entry.line).substr(31) : ""));
  int k = 0;
  for (const std::string& line : entry.Continuation()) {
    if (!ContinuationShown(listRun_.settings, ++k)) break;
    file.lines.push_back(TrimBlanks(line));
  }
  if (!listRun_.settings.FeedLink.empty()) file.link = Link(file.name);
  listRun_.feed.Take(std::move(file));
}

// FEEDLINK followed by the file's path below its drive as the host spells
// it, as the pages link it under PATH2FIL; no link for a file not on disk.
std::string AreaFeed::Link(std::string_view name) {
  if (!files_) files_ = ReadAreaFiles(area_);
  std::optional<AreaFile> location = FindListedFile(*files_, name);
  if (!location) return {};
  std::string below(WithoutDrive(location->spelling));
  for (char& c : below)
    if (c == '\\') c = '/';
  return listRun_.settings.FeedLink + UriPathText(below);
}

}  // namespace zet
