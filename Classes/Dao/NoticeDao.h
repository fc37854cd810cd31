// The rules of the activity centre: the notices (configuration table "NoticeInfo", one a page),
// the items each offers ("NoticeItemInfo"), whether an activity has something to take now (the
// red dots), the claims, and the daily reset of the activities' counters. The player's activity
// state lives in the save dictionary under keys named after the item's "type" ("exchange_3",
// "vip_gift_5" ...); the month cards are the save rows "MonthCard" 1 and 2.
//
// Today's four discount items are drawn once a day, one per slot 1 to 4 with the game's
// seeded random source, and kept under "discount_id" until the daily reset empties it.
//
// A claim is taken only while its red-dot test holds (so a claim made twice grants once), is
// recorded in the save dictionary before anything is granted, and when its price cannot be
// taken the record is put back and nothing is granted. A purchase (an exchange, a discount, a
// VIP gift) records, pays and grants in one save transaction: when any write of it is refused,
// or an item's goods cannot be credited, nothing is taken. Goods a claim grants together are shown
// together through the goods presenter; refusals through the message presenter.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class NoticeInfo;
class NoticeItemInfo;

class NoticeDao : public BaseDao {
 public:
  // The notice types with rules.
  static constexpr int kSevenDay = 6;
  static constexpr int kExchange = 7;
  static constexpr int kDiscount = 8;
  static constexpr int kVipGift = 10;
  static constexpr int kMoneySpendGift = 12;
  static constexpr int kDiamondSpendGift = 13;
  static constexpr int kDailyRecharge = 14;
  static constexpr int kFirstRecharge = 16;
  static constexpr int kDiscountSlots = 4;

  [[nodiscard]] static NoticeDao* getInstance();

  // Every notice, highest "isShowLimit" first.
  ModelArray getNotice();
  // The notice of the type (cached); a record with id -1 when there is none.
  [[nodiscard]] NoticeInfo* getNoticeInfoByType(int type);
  // The item by id (cached); a record with id -1 when there is none.
  [[nodiscard]] NoticeItemInfo* getItemInfoById(int id);
  // The items of a notice type with that "type", in id order.
  ModelArray getItemInfoByTypeAndIndex(int noticeType, int type);
  // The items a notice shows: today's four discount items in slot order for type 8, otherwise
  // the notice's items in table order.
  ModelArray getItemListByNoticeType(int noticeType);
  // The items of a notice (VIP and spend gifts) in bundles by "type", in order of first
  // appearance, each in table order.
  std::vector<ModelArray> getItemBundlesByNoticeType(int noticeType);

  // The daily reset of exchanges, discounts, VIP gifts of levels 3 to 8, today's recharge and
  // the daily recharge gift of type 1.
  void updateActivityNum();

  // Whether each activity has something to take now; false when its notice does not exist.
  [[nodiscard]] bool isMonthCardCanReward();
  [[nodiscard]] bool isFirstRMBCanReward();
  [[nodiscard]] bool isSevenDayCanReward();
  [[nodiscard]] bool isExchangeCanReward();
  [[nodiscard]] bool isDisCountCanReward();
  [[nodiscard]] bool isVipGiftCanReward();
  [[nodiscard]] bool isRMBGiftCanReward();
  [[nodiscard]] bool isDiamondGiftCanReward();
  [[nodiscard]] bool isTodayRMBCanReward();

  // Takes an exchange, discount or first-recharge item (true for any other kind, which has
  // nothing to take alone); false when it cannot be taken now or its record is not saved. A
  // discount is sold only while it is among today's offers.
  [[nodiscard]] bool reward(NoticeItemInfo* item);
  // Takes a VIP, spend, seven-day or daily-recharge gift of several items; true when something
  // was granted. Of seven-day items only those of the next day to take are granted, and only
  // while no seven-day gift was taken today; the claim stamps "isSevenDayReward" with today.
  [[nodiscard]] bool reward(const ModelArray& items);
  // The seven-day gifts are taken in day order: the lowest day ("type") of the seven-day items
  // not taken yet; 0 when every day is taken.
  [[nodiscard]] int nextSevenDay();
  // Whether a discount or VIP gift (its first item) is refused for its price alone: its limits
  // are open but the diamonds held do not cover it. False for every other kind.
  [[nodiscard]] bool isShortOfDiamonds(const NoticeItemInfo* item);

  [[nodiscard]] bool getIsDiscountTipsShow() const { return discountTipsShow_; }
  void setIsDiscountTipsShow(bool show) { discountTipsShow_ = show; }
  [[nodiscard]] bool getIsVipGiftTipsShow() const { return vipGiftTipsShow_; }
  void setIsVipGiftTipsShow(bool show) { vipGiftTipsShow_ = show; }

 private:
  NoticeDao() = default;

  [[nodiscard]] bool hasNotice(int type);
  // Whether the notice exists and one of its items is open.
  [[nodiscard]] bool anyItemOpen(int noticeType);
  // Whether the notice exists and one of its bundles is open, judged by its last item.
  [[nodiscard]] bool anyBundleOpen(int noticeType);
  ModelArray todaysDiscounts();
  [[nodiscard]] bool isTodaysDiscount(const NoticeItemInfo* item);
  ModelArray drawDiscounts();

  // Whether the item (the judging item of its bundle) can be taken now, without messages:
  // its limits are open and, for a discount or VIP gift, the diamonds cover its price.
  [[nodiscard]] bool isOpen(const NoticeItemInfo* item);
  // Everything but the diamond price: the count taken below "exchangeNum" and the item's own
  // condition (goods held, VIP level, amount spent, spent today, not taken yet).
  [[nodiscard]] bool limitsOpen(const NoticeItemInfo* item);
  [[nodiscard]] bool rewardExchange(NoticeItemInfo* item);
  [[nodiscard]] bool rewardDiscount(NoticeItemInfo* item);
  [[nodiscard]] bool rewardFirstRecharge(NoticeItemInfo* item);
  [[nodiscard]] bool rewardVipGift(const ModelArray& items);
  [[nodiscard]] bool rewardSpendGift(const ModelArray& items, const char* counter, int event,
                                     const char* eventText);
  [[nodiscard]] bool rewardEachItem(const ModelArray& items, const char* counter);
  [[nodiscard]] bool rewardSevenDay(const ModelArray& items);

  bool discountTipsShow_ = true;
  bool vipGiftTipsShow_ = true;
};
