/*
 * Keeps running sums by buff id beside a list of timed amounts already counted in them. Adding
 * changes the sum at once, and move later subtracts what has run out, so sums and entries must
 * change together.
 */
#include "Service/Game/BuffHelper.h"

#include <algorithm>
#include <utility>

#include "Model/Config/BuffConfigInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/NumberText.h"

BuffHelper* BuffHelper::create() {
  auto* helper = new BuffHelper();
  helper->autorelease();
  return helper;
}

int BuffHelper::getBuffValue(int buffId) const {
  const auto found = sums_.find(buffId);
  return found == sums_.end() ? 0 : found->second;
}

void BuffHelper::addBuff(int buffId, int value) {
  sums_[buffId] += value;
}

void BuffHelper::addBuffByConfigType(int type, int level) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetry(
      BuffConfigInfo::CLAZZ, BuffConfigInfo::kType, type);
  for (ModelBase* record : rows) {
    auto* row = static_cast<BuffConfigInfo*>(record);
    // A base of 10 growing by 1.5 gives 14.5 at level 3, which is added as 14.
    const float value =
        static_cast<float>(row->getBaseValue()) + static_cast<float>(level) * row->getGrowValue();
    addBuff(row->getBuffInfoId(), engine::clampToInt(static_cast<double>(value)));
  }
}

void BuffHelper::addShortBuff(int buffId, int value, float seconds) {
  if (seconds != 0.0f)
    shortBuffs_.emplace_back(buffId, value, seconds);
  addBuff(buffId, value);
}

void BuffHelper::deleteBuff(int buffId) {
  sums_.erase(buffId);
  shortBuffs_.erase(
      std::remove_if(shortBuffs_.begin(), shortBuffs_.end(),
                     [buffId](const ShortBuff& entry) { return entry.getBuffId() == buffId; }),
      shortBuffs_.end());
}

void BuffHelper::deleteAllBuff() {
  sums_.clear();
  shortBuffs_.clear();
}

// Sums copied without their entries would make timed amounts permanent.
void BuffHelper::copyValuesOf(const BuffHelper& other) {
  sums_ = other.sums_;
  shortBuffs_ = other.shortBuffs_;
}

void BuffHelper::move(float dt) {
  // A callback may call move again: each step works on a list of its own.
  std::vector<ShortBuff> ended = std::move(ended_);
  ended.clear();
  auto running = shortBuffs_.begin();
  // Entries still running slide forward over the ended ones and keep their order: with the second
  // of three ended, the third takes its place and the tail is erased.
  for (ShortBuff& entry : shortBuffs_) {
    if (entry.runDown(dt))
      ended.push_back(entry);
    else
      *running++ = entry;
  }
  shortBuffs_.erase(running, shortBuffs_.end());
  for (const ShortBuff& entry : ended) sums_[entry.getBuffId()] -= entry.getValue();
  // Callbacks come last, when neither the sums nor the timed list is being walked, so one that
  // adds or deletes buffs disturbs no loop here.
  if (changeCallback_ && !ended.empty()) {
    // Held here, so that a callback that replaces the callback does not end its own run.
    const ChangeCallback callback = changeCallback_;
    for (const ShortBuff& entry : ended) callback(entry.getBuffId());
  }
  ended.clear();
  ended_ = std::move(ended);
}
