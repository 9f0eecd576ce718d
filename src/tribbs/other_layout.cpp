#include "tribbs/other_layout.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zet {

namespace {

enum class Speaks { Neither, ForOwn, ForOther };

struct Weighing {
  int forOther = 0, forOwn = 0;
  std::vector<std::string> facts;
  void Add(Speaks speaks, const std::string& fact) {
    if (speaks == Speaks::ForOwn) ++forOwn;
    if (speaks != Speaks::ForOther) return;
    ++forOther;
    facts.push_back(fact);
  }
};

Speaks BySize(std::int64_t size, int ownRecord, int otherRecord) {
  if (size <= 0) return Speaks::Neither;
  bool own = size % ownRecord == 0, other = size % otherRecord == 0;
  if (own == other) return Speaks::Neither;
  return other ? Speaks::ForOther : Speaks::ForOwn;
}

bool Holds(std::span<const std::string_view> set, std::string_view name) {
  return std::find(set.begin(), set.end(), name) != set.end();
}

// Only a file one set has and the other lacks tells the sets apart.
void WeighDataSet(Weighing& w, const BoardLayout& own, const BoardLayout& other, const FindBoardFile& find) {
  bool otherOnlyThere = false, ownOnlyMissing = false, ownOnlyAny = false;
  std::string fact;
  for (std::string_view name : other.dataSet)
    if (!Holds(own.dataSet, name) && find(name).there) {
      otherOnlyThere = true;
      fact = std::string(name) + " there";
    }
  for (std::string_view name : own.dataSet) {
    if (Holds(other.dataSet, name)) continue;
    ownOnlyAny = true;
    if (find(name).there) continue;
    ownOnlyMissing = true;
    fact = "no " + std::string(name);
  }
  if (otherOnlyThere || ownOnlyMissing) w.Add(Speaks::ForOther, fact);
  else if (ownOnlyAny) w.Add(Speaks::ForOwn, {});
}

std::string Joined(const std::vector<std::string>& facts) {
  std::string text;
  for (const std::string& fact : facts) text += (text.empty() ? "" : "; ") + fact;
  return text;
}

OtherLayout Weigh(const BoardLayout& own, const BoardLayout& other, const FindBoardFile& find) {
  Weighing w;
  std::int64_t areaSize = find(own.areaFile).size;
  w.Add(BySize(areaSize, own.area.size, other.area.size),
        std::string(own.areaFile) + ": " + std::to_string(areaSize / std::max(other.area.size, 1)) +
            " records of " + std::to_string(other.area.size) + " bytes");
  std::int64_t systemSize = find(own.systemFile).size;
  w.Add(BySize(systemSize, own.systemRecordSize, other.systemRecordSize),
        std::string(own.systemFile) + ": " + std::to_string(systemSize) + " bytes");
  WeighDataSet(w, own, other, find);
  if (w.forOther < 2 || w.forOwn > 0) return {};
  return {&other, Joined(w.facts)};
}

}  // namespace

OtherLayout FindOtherLayout(const BoardLayout& own, const FindBoardFile& find) {
  for (const BoardLayout* other : kBoardLayouts) {
    if (other == &own) continue;
    if (OtherLayout found = Weigh(own, *other, find); found.layout != nullptr) return found;
  }
  return {};
}

}  // namespace zet
