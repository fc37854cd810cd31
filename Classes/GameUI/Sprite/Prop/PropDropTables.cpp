/*
 * Rolls which goods a battle drops. A roll starts in `candidates`, which walks from the table's
 * config rows to the goods rows they offer and filters these through `mayDrop`; `draw` or
 * `candidateFor` then turns their weights into an index and hands it to `at`. The row caches, the
 * carried weapons and two scratch lists are shared statics, so `loadParameters` has to run before
 * weapon-bound rows can pass, and a candidate list must be used before the next roll overwrites
 * it.
 */
#include "GameUI/Sprite/Prop/PropDropTables.h"

#include "Dao/NoticeDao.h"
#include "Model/Config/DropConfigInfo.h"
#include "Model/Config/GoodsDropInfo.h"
#include "Model/Config/NoticeInfo.h"
#include "Model/Config/WeightedChoice.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/PlayerService.h"

namespace {

// Reused by every roll, so that a roll served from the caches allocates nothing.
std::vector<GoodsDropInfo*>& scratchCandidates() {
  static std::vector<GoodsDropInfo*> rows;
  return rows;
}

// Kept apart from the candidate list because a draw fills this one while reading that one.
std::vector<int>& scratchWeights() {
  static std::vector<int> weights;
  return weights;
}

// The rows of the class whose property equals the value, read once and kept (none too).
const ModelArray& cachedRows(PropDropTables::RowCache& cache, const std::string& className,
                             const char* property, int value) {
  auto found = cache.find(value);
  if (found == cache.end())
    found = cache
                .emplace(value,
                         DataBaseService::getInstance()->findByPropetry(className, property, value))
                .first;
  // The reference outlives later insertions, since a std::map doesn't move its entries;
  // `candidates` can therefore loop over one cache's rows while new numbers are read.
  return found->second;
}

constexpr int kUnknown = -1;

}  // namespace

PropDropTables::RowCache& PropDropTables::dropConfigTypeCache() {
  static RowCache cache;
  return cache;
}

PropDropTables::RowCache& PropDropTables::goodsDropTypeCache() {
  static RowCache cache;
  return cache;
}

std::set<int>& PropDropTables::weaponSet() {
  static std::set<int> weapons;
  return weapons;
}

void PropDropTables::loadParameters() {
  std::set<int>& weapons = weaponSet();
  weapons.clear();
  for (int slot : {kFirstWeaponSlot, kSecondWeaponSlot}) {
    const int weaponId = PlayerService::getInstance()->getEquipmentWeaponId(slot);
    if (weaponId >= 1)
      weapons.insert(weaponId);
  }
}

const ModelArray& PropDropTables::configRows(int configType) {
  return cachedRows(dropConfigTypeCache(), DropConfigInfo::CLAZZ, DropConfigInfo::kConfigType,
                    configType);
}

const ModelArray& PropDropTables::goodsRows(int goodsDropType) {
  return cachedRows(goodsDropTypeCache(), GoodsDropInfo::CLAZZ, GoodsDropInfo::kType,
                    goodsDropType);
}

// A row must pass both tests: id 80000 needs no notice, 80001 does, and a weapon-bound row above
// 80000 needs its weapon as well.
bool PropDropTables::mayDrop(const GoodsDropInfo& row, int& noticeBoundOpen) {
  if (row.getType() == kWeaponBoundType && weaponSet().count(row.getGoosId()) == 0)
    return false;
  if (row.getId() <= kNoticeBoundIdsAbove)
    return true;
  // The answer is kept in the caller's variable, so one roll asks for the notice at most once and
  // the next roll asks afresh.
  if (noticeBoundOpen == kUnknown) {
    const NoticeInfo* notice = NoticeDao::getInstance()->getNoticeInfoByType(kNoticeBoundType);
    noticeBoundOpen = notice && notice->getId() != -1 ? 1 : 0;
  }
  return noticeBoundOpen == 1;
}

const std::vector<GoodsDropInfo*>& PropDropTables::candidates(int configType) {
  std::vector<GoodsDropInfo*>& rows = scratchCandidates();
  rows.clear();
  int noticeBoundOpen = kUnknown;
  for (ModelBase* config : configRows(configType)) {
    const int goodsDropType = static_cast<DropConfigInfo*>(config)->getGoodsDropType();
    // Two config rows with the same goods type add its rows twice, which doubles their share of
    // the draw.
    for (ModelBase* offered : goodsRows(goodsDropType)) {
      auto* row = static_cast<GoodsDropInfo*>(offered);
      if (mayDrop(*row, noticeBoundOpen))
        rows.push_back(row);
    }
  }
  return rows;
}

const std::vector<int>& PropDropTables::weightsOf(const std::vector<GoodsDropInfo*>& candidates) {
  std::vector<int>& weights = scratchWeights();
  weights.clear();
  // One weight per candidate in the same order, so an index into the weights is also an index into
  // the candidates.
  for (const GoodsDropInfo* row : candidates) weights.push_back(row->getWeight());
  return weights;
}

GoodsDropInfo* PropDropTables::at(const std::vector<GoodsDropInfo*>& candidates, int index) {
  return index < 0 ? nullptr : candidates[static_cast<std::size_t>(index)];
}

GoodsDropInfo* PropDropTables::draw(const std::vector<GoodsDropInfo*>& candidates) {
  return at(candidates, WeightedChoice::drawIndex(weightsOf(candidates)));
}

GoodsDropInfo* PropDropTables::candidateFor(const std::vector<GoodsDropInfo*>& candidates,
                                            int drawValue) {
  return at(candidates, WeightedChoice::indexFor(weightsOf(candidates), drawValue));
}

float PropDropTables::throwVx(int drawNumber) {
  constexpr float kStep = 0.8f;
  constexpr int kRound = 8;
  // Draws 0 to 7 give 0, -0.8, 1.6, -2.4, 3.2, -4.0, 4.8 and -5.6; draw 8 starts again at 0.
  const float vx = static_cast<float>(drawNumber % kRound) * kStep;
  return drawNumber % 2 == 1 ? -vx : vx;
}
