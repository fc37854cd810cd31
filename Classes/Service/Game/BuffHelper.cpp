#include "Service/Game/BuffHelper.h"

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

void BuffHelper::deleteAllBuff() {
  sums_.clear();
}
