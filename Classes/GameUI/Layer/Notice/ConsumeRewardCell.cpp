#include "GameUI/Layer/Notice/ConsumeRewardCell.h"

#include <algorithm>
#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/NoticeDao.h"
#include "Model/Config/NoticeItemInfo.h"

namespace {

constexpr float kFull = 100.0f;

// The amount spent toward the tiers of a spending notice.
float spentFor(int noticeType) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  if (noticeType == NoticeDao::kMoneySpendGift)
    return dictionary->findFloatValue("activity_cost_rmb");
  return static_cast<float>(dictionary->findIntValue("cost_diamond"));
}

// How often the tier was taken.
int takenOf(const NoticeItemInfo* item) {
  const char* counter =
      item->getNoticeType() == NoticeDao::kMoneySpendGift ? "rmb_gift_" : "diamond_gift_";
  return DictionaryDao::getInstance()->findIntValue(counter + std::to_string(item->getType()));
}

}  // namespace

void ConsumeRewardCell::initWithData(const ModelArray& tier) {
  const auto* first = tier.empty() ? nullptr : dynamic_cast<const NoticeItemInfo*>(tier.at(0));
  tier_ = first ? first->getType() : 0;
  percent_ = 0.0f;
  if (first) {
    const float need = first->getNeedItemNum();
    const float spent = spentFor(first->getNoticeType());
    const bool done = takenOf(first) >= first->getExchangeNum() || spent >= need;
    percent_ = done || need <= 0.0f ? kFull : std::min(kFull, spent / need * kFull);
  }
  setArguments("tier " + std::to_string(tier_) + ", " + std::to_string(static_cast<int>(percent_)) +
               " %");
}
