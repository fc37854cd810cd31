/*
 * Lists and edits mail rows, and turns the goods of a mail into a grant. `getReward` first
 * resolves the goods with `goodsOf`, while the mail still names them, then passes them to `claim`,
 * which empties the mail, grants and commits in one transaction. The mail object is changed before
 * its write is known to hold, so the failure paths put the old values back. Feedback takes a
 * separate path: `commitMail` sends the request and `responseMailCallback` shows the outcome.
 */
#include "Dao/MailDao.h"

#include <array>
#include <map>
#include <string>

#include "Dao/AnalyticsReporter.h"
#include "Dao/AnalyticsVocabulary.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Model/Net/Advice.h"
#include "Model/Net/IntBaseNet.h"
#include "Model/Net/Mail.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/GiftBagInfoFinder.h"
#include "Service/DataBase/Finders/GiftBagItemsInfoFinder.h"
#include "Service/DataBase/Finders/TriggerGiftBagInfoFinder.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/GameClock.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGiftBagSlots = 7;
// The source under which a mail's diamonds are reported.
constexpr int kMailDiamondSource = 10;
// Joined by OR throughout, so `isMailNoRead` can append a further OR without brackets.
constexpr const char* kCarriesGoods =
    "giftId != 0 OR itemId1 != 0 OR itemId2 != 0 OR itemId3 != 0 OR itemId4 != 0";

void showText(const char* key) {
  MessagePresenter::show(LanguageService::getInstance()->getInternationString(key));
}

[[nodiscard]] bool anyMail(const std::string& condition) {
  return DataBaseService::getInstance()->findByAggregate(
             "SELECT count(*) FROM Mail WHERE " + condition, false, false) > 0;
}

// The fields a claim clears, kept to put them back when the claim is not recorded.
class MailGoodsFields {
 public:
  // Copies the values at construction, so it must be built before `clear` is called on the same
  // mail.
  explicit MailGoodsFields(const Mail* mail)
      : giftId_(mail->getGiftId()),
        items_{mail->getItemId1(), mail->getItemId2(), mail->getItemId3(), mail->getItemId4()} {}

  static void clear(Mail* mail) { write(mail, 0, {0, 0, 0, 0}); }
  void restore(Mail* mail) const { write(mail, giftId_, items_); }

 private:
  static void write(Mail* mail, int giftId, const std::array<int, 4>& items) {
    mail->setGiftId(giftId);
    mail->setItemId1(items[0]);
    mail->setItemId2(items[1]);
    mail->setItemId3(items[2]);
    mail->setItemId4(items[3]);
  }

  int giftId_;
  std::array<int, 4> items_;
};

}  // namespace

MailDao* MailDao::getInstance() {
  static MailDao* instance = new MailDao();
  return instance;
}

ModelArray MailDao::getAllMail() {
  return DataBaseService::getInstance()->findByPropetries(
      Mail::CLAZZ, "SELECT * FROM Mail ORDER BY time DESC", false);
}

void MailDao::readMail(Mail* mail) {
  if (!mail || mail->getIsGet() != 0)
    return;
  // The flag is set first because the save writes the object as it stands; a failed save takes it
  // back, so the mail can be read again later.
  mail->setIsGet(1);
  if (!DataBaseService::getInstance()->saveOrUpdate(mail, true, false)) {
    mail->setIsGet(0);
    LOG_ERROR("mail %d: its reading is not saved", mail->getId());
    return;
  }
  engine::NotificationCenter::getInstance()->postNotification("update_mail_tips");
}

bool MailDao::deleteMail(Mail* mail) {
  // The goods check keeps an unclaimed reward from being deleted with its mail; `claim` passes it
  // only because it clears the fields first.
  if (!mail || mail->getIsGet() != 1 || carriesGoods(mail))
    return false;
  if (DataBaseService::getInstance()->deleteModel(Mail::CLAZZ, mail))
    return true;
  LOG_ERROR("mail %d is not deleted", mail->getId());
  return false;
}

bool MailDao::getReward(Mail* mail) {
  if (!mail || !carriesGoods(mail))
    return false;
  Goods goods;
  // The goods must be collected before the claim, which zeroes the very fields they are read from.
  // A false answer may leave some entries in the local list, which is then dropped.
  if (!goodsOf(mail, goods) || !claim(mail, goods))
    return false;
  showText("LINGQU");
  return true;
}

bool MailDao::isCanGetReward() {
  return anyMail(kCarriesGoods);
}

bool MailDao::isMailNoRead() {
  return anyMail(std::string(kCarriesGoods) + " OR isGet = 0");
}

bool MailDao::commitMail(const std::string& contact, const std::string& text) {
  if (text.empty()) {
    showText("ADVICE_NO_CONTENT");
    return false;
  }
  const int64_t now = GameClock::currentSeconds();
  // 0 stands for no feedback sent in this run. The limit is inclusive: after a feedback at second
  // 1000, one at 1060 is refused and one at 1061 goes out.
  if (lastFeedbackTime_ != 0 && now - lastFeedbackTime_ <= kFeedbackIntervalSeconds) {
    showText("ADVICE_TIME");
    return false;
  }
  // The interval starts with the sending, not with the reply, so a feedback the server turns down
  // also counts.
  lastFeedbackTime_ = now;
  auto advice = engine::makeRef<Advice>();
  advice->setContact(contact);
  advice->setContentDetail(text);
  // The callback holds a bare `this`, which stays valid because the instance is never destroyed.
  auto request = engine::makeRef<HttpData>(
      "addAdvice", advice.get(), [this](ModelBase* reply) { responseMailCallback(reply); }, nullptr,
      false, false);
  CommandService::getInstance()->httpCommand(request.get());
  AnalyticsReporter::event(analytics_event::kFeedbackSent, "mail_send", "0", "", "");
  return true;
}

void MailDao::responseMailCallback(ModelBase* reply) {
  // A null reply or one of another type gives null here and is shown as a failure.
  auto* answer = dynamic_cast<IntBaseNet*>(reply);
  showText(answer && answer->getValue() != 0 ? "ADVICESUCCESS" : "ADVICEFAILD");
}

bool MailDao::carriesGoods(const Mail* mail) {
  return mail->getGiftId() != 0 || mail->getItemNum() > 0;
}

bool MailDao::goodsOf(const Mail* mail, Goods& goods) {
  // The gift pack takes precedence: items 1 to 4 are read only when the mail names no pack. Items
  // count from 1, pack slots from 0.
  if (mail->getGiftId() == 0) {
    for (int index = 1; index <= 4; ++index) {
      if (mail->getItemIdByIndex(index) != 0)
        goods.emplace_back(mail->getItemIdByIndex(index), mail->getItemCountByIndex(index));
    }
    return true;
  }
  // The mail's gift id names an offer row, whose own gift id names the pack; the two ids are not
  // interchangeable.
  const TriggerGiftBagInfo* offer = TriggerGiftBagInfoFinder::byId(mail->getGiftId()).record();
  if (!offer)
    return false;
  const GiftBagInfo* pack = GiftBagInfoFinder::byId(offer->getGiftId()).record();
  if (!pack)
    return false;
  for (int slot = 0; slot < kGiftBagSlots; ++slot) {
    const int entryId = pack->getItemByIndex(slot);
    // An empty slot may lie between filled ones, so the loop goes on to the next slot instead of
    // stopping.
    if (entryId == 0)
      continue;
    const Lookup<GiftBagItemsInfo> entry = GiftBagItemsInfoFinder::byId(entryId);
    // An entry that cannot be read is not an empty one: claimed without it, the mail would be
    // gone with part of its goods never granted.
    if (entry.failed())
      return false;
    if (entry.found() && entry.record()->getItemId() != 0)
      goods.emplace_back(entry.record()->getItemId(), entry.record()->getNumber());
  }
  return true;
}

bool MailDao::claim(Mail* mail, const Goods& goods) {
  DataBaseService* dataBase = DataBaseService::getInstance();
  const MailGoodsFields taken(mail);
  // Taken before the fields are cleared, since the gift id reads 0 afterwards.
  const std::string contentLabel = mail->getGiftId() == 0 ? "0" : std::to_string(mail->getGiftId());
  int diamonds = 0;
  SaveTransaction transaction;
  MailGoodsFields::clear(mail);
  // An unread mail keeps its row, emptied; a read one goes.
  bool recorded = dataBase->saveOrUpdate(mail, true, false);
  // The deletion relies on the clearing above, as `deleteMail` refuses a mail that carries goods.
  // It belongs to the same transaction, so a failed delete fails the whole claim.
  if (recorded && mail->getIsGet() == 1)
    recorded = deleteMail(mail);
  if (recorded) {
    for (const auto& [goodsId, count] : goods) {
      // Diamonds are summed from what was credited, not from the listed goods: entries crediting
      // 20 and 30 diamonds are reported once as 50.
      const std::map<int, int> credited = GoodsDao::getInstance()->addGoods(goodsId, count, false);
      const auto gained = credited.find(GoodsDao::kDiamond);
      diamonds += gained == credited.end() ? 0 : gained->second;
    }
    recorded = transaction.commit();
  }
  // Reached by a failed save, delete or commit alike; the object gets its goods back so that the
  // claim can be tried again.
  if (!recorded) {
    taken.restore(mail);
    LOG_ERROR("mail %d: the claim is not saved; nothing is granted", mail->getId());
    return false;
  }
  // Reported only after the commit, so a claim that fails leaves no trace in the analytics.
  if (diamonds > 0)
    AnalyticsReporter::diamondsGained(kMailDiamondSource, diamonds);
  AnalyticsReporter::event(analytics_event::kMailReward, "mail_reward", contentLabel, "", "");
  return true;
}
