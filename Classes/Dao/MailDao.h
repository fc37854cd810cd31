// The player's mailbox, the save table "Mail": listing, reading, deleting, claiming the goods a
// mail carries (its items 1 to 4, or the gift pack its "giftId" names through
// `TriggerGiftBagInfo` -> `GiftBagInfo` -> `GiftBagItemsInfo`), the red dots, and the player's
// feedback sent as an "addAdvice" request.
//
// A mail carries goods while its "giftId" or one of its item ids is not 0. A claim records that
// the goods were taken (the cleared fields, and the row deleted when the mail was read) in the
// same transaction as the grant: a claim whose record cannot be written grants nothing, and a
// claimed mail never carries its goods again. Feedback is sent at most once in 60 seconds of the
// game clock; that guard lives in memory and starts again with each run.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Dao/BaseDao.h"
#include "Model/Base/ModelBase.h"

class Mail;

class MailDao : public BaseDao {
 public:
  static constexpr int64_t kFeedbackIntervalSeconds = 60;

  // (goods id, count) pairs in the order they are granted.
  using Goods = std::vector<std::pair<int, int>>;

  [[nodiscard]] static MailDao* getInstance();

  // The goods of the mail, appended to `goods`: its gift pack's entries when it names one,
  // else its items 1 to 4; false when its gift pack cannot be found or an entry of the pack
  // cannot be read (an entry without its row is left out).
  [[nodiscard]] static bool goodsOf(const Mail* mail, Goods& goods);

  // Every mail, newest ("time") first, read past the cache.
  ModelArray getAllMail();
  // An unread mail becomes read, is written at once and "update_mail_tips" is posted; a read
  // mail, or one whose write fails (logged, left unread), is left alone.
  void readMail(Mail* mail);
  // Deletes a read mail that carries no goods; false for any other mail or a failed delete.
  [[nodiscard]] bool deleteMail(Mail* mail);
  // Claims the goods of the mail (see above), then shows "LINGQU"; false when it carries none,
  // when its gift pack is missing, or when the claim cannot be recorded.
  [[nodiscard]] bool getReward(Mail* mail);
  // Whether some mail carries goods.
  [[nodiscard]] bool isCanGetReward();
  // The red dot: whether some mail is unread or carries goods.
  [[nodiscard]] bool isMailNoRead();

  // Sends the feedback text with the contact text; false (with its message shown) for an empty
  // text or within 60 seconds of the last feedback sent.
  [[nodiscard]] bool commitMail(const std::string& contact, const std::string& text);
  // The server's answer to a feedback: shows whether it was taken (a reply value not 0).
  void responseMailCallback(ModelBase* reply);

 private:
  MailDao() = default;

  [[nodiscard]] static bool carriesGoods(const Mail* mail);
  // Records the claim (cleared fields saved, the row deleted when read) and grants the goods,
  // all in one transaction; false, with the mail as it was, when the record fails.
  [[nodiscard]] bool claim(Mail* mail, const Goods& goods);

  int64_t lastFeedbackTime_ = 0;
};
