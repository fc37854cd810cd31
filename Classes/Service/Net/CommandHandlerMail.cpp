// The mail handlers of `CommandHandler`: the mails received wait for their confirmation, and a
// confirmed batch is saved.
#include <string>

#include "Model/Net/IntBaseNet.h"
#include "Model/Net/Mail.h"
#include "Model/Net/StringBaseNet.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/SaveTransaction.h"
#include "Service/Net/CommandHandler.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Service/Net/ReplyChecks.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr const char* kFindMail = "findMail";
constexpr const char* kMailTips = "check_mail_tips";

[[nodiscard]] bool isSound(const Mail* mail) {
  bool sound = ReplyChecks::bounded(mail->getTitle(), kFindMail, "title") &&
               ReplyChecks::bounded(mail->getMailContent(), kFindMail, "mailContent") &&
               ReplyChecks::notNegative(mail->getId(), kFindMail, "id") &&
               ReplyChecks::notNegative(mail->getGiftId(), kFindMail, "giftId") &&
               ReplyChecks::notNegative(mail->getIsGet(), kFindMail, "isGet") &&
               ReplyChecks::notNegative(mail->getTime(), kFindMail, "time");
  // Each mail has item slots 1 to 4. `sound` in the condition ends the loop at the first refused
  // slot, and skips the slots altogether when a check above failed.
  for (int slot = 1; sound && slot <= 4; ++slot) {
    sound = ReplyChecks::notNegative(mail->getItemIdByIndex(slot), kFindMail, "itemId") &&
            ReplyChecks::notNegative(mail->getItemCountByIndex(slot), kFindMail, "itemCount");
  }
  return sound;
}

[[nodiscard]] bool allSound(const ModelArray& mails) {
  if (!ReplyChecks::allOf<Mail>(mails, kFindMail))
    return false;
  for (ModelBase* mail : mails) {
    if (!isSound(static_cast<Mail*>(mail)))
      return false;
  }
  return true;
}

// "1,2,3": the ids of the mails.
std::string idsOf(const ModelArray& mails) {
  std::string ids;
  // The comma goes in front of an id only when the text already holds one, so ids 7 and 9 give
  // "7,9" and an empty list gives an empty text.
  for (ModelBase* mail : mails)
    ids += (ids.empty() ? "" : ",") + std::to_string(static_cast<Mail*>(mail)->getId());
  return ids;
}

// Saves the mails as new rows dated now and deletes the oldest beyond the newest `kept`.
[[nodiscard]] bool saveMails(const ModelArray& mails, int kept) {
  DataBaseService* database = DataBaseService::getInstance();
  // The division comes before the cast because the milliseconds would not fit an int:
  // 1700000000123 ms becomes 1700000000 s.
  const int now = static_cast<int>(TimeUtil::currentTimeMillis() / 1000);
  SaveTransaction transaction;
  for (ModelBase* record : mails) {
    auto* mail = static_cast<Mail*>(record);
    // The whole batch gets the same second in place of the time the server sent, so the query
    // below needs the id to order the mails within a batch.
    mail->setTime(now);
    if (!database->saveByAutoIncrement(mail, true))
      return false;
  }
  const ModelArray stored = database->findByPropetries(
      Mail::CLAZZ, "SELECT * FROM Mail ORDER BY time DESC, id DESC", false);
  // The newest rows come first, so those from index `kept` on are the oldest. With `kept` 3 and 5
  // rows, indexes 3 and 4 are deleted; with 3 rows or fewer, none is.
  for (int i = kept; i < static_cast<int>(stored.size()); ++i) {
    if (!database->deleteModel(Mail::CLAZZ, stored.at(i)))
      return false;
  }
  return transaction.commit();
}

}  // namespace

void CommandHandler::responseMail(ModelBase* reply) {
  // The mails waiting here are the ones whose ids went out for confirmation. Adding others would
  // let `comfirmMail` save mails the server was not asked about.
  if (!pendingMails_.empty()) {
    LOG_NOTE("mails received while %zu wait for their confirmation: ignored", pendingMails_.size());
    return;
  }
  const ModelArray* mails = ReplyChecks::listOf(reply, kFindMail);
  if (!mails || !allSound(*mails) || mails->empty())
    return;
  for (ModelBase* mail : *mails) pendingMails_.pushBack(mail);
  sendConfirmation();
}

void CommandHandler::sendConfirmation() {
  auto ids = engine::makeRef<StringBaseNet>(idsOf(pendingMails_));
  auto request = engine::makeRef<HttpData>(
      "comfirmMail", ids.get(), [this](ModelBase* answer) { comfirmMail(answer); },
      // A failed confirmation leaves the mails unconfirmed: the next "findMail" brings them.
      [this] { pendingMails_.clear(); }, false, false);
  // The failure callback runs inside this call when a `comfirmMail` request is still pending, so
  // `pendingMails_` may be empty once it returns.
  CommandService::getInstance()->httpCommand(request.get());
}

void CommandHandler::comfirmMail(ModelBase* reply) {
  ModelArray mails;
  // The swap empties `pendingMails_` before any of the returns below, so whatever the outcome,
  // `responseMail` can take the next mails.
  mails.swap(pendingMails_);
  const auto* answer = dynamic_cast<IntBaseNet*>(reply);
  if (!answer || answer->getValue() == 0) {
    LOG_NOTE("the server did not confirm %zu mail(s)", mails.size());
    return;
  }
  if (!saveMails(mails, kMaxMails)) {
    LOG_ERROR("%zu confirmed mail(s) are not saved", mails.size());
    return;
  }
  engine::NotificationCenter::getInstance()->postNotification(kMailTips);
}
