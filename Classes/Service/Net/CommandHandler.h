// What the server's replies carry and where they go: the reply record of each command
// (`executeCommand`), the poll of the server (`netLogic`), the player's mail check
// (`requestMail`) and the handlers that write the replies of those requests into the databases.
// A list reply (`ArrayBaseNet`) carries its records in its "value" array.
//
// Poll (`netLogic`, at most once in 900000 ms of the game clock; the first `getInstance` runs
// it): the queued, asyn requests "findNoticeInfo", "findNoticeItemInfo", "findSwitchs" and
// "findRoulettes" go out as one batch, and "updateDB" with the count of server updates applied
// (the save row `DataBase` 2) goes alone.
//
// Every record of a list is checked before a handler writes anything: counts and limits not
// negative, notice types the activity centre knows, goods ids of roulette slots that name goods,
// texts of at most kMaxTextBytes. One bad record refuses the whole list (logged). A handler
// writes each database it changes in one transaction and drops the record cache of the
// configuration tables it wrote, so no cached copy hides or overwrites what the server sent.
//
// - `responseNotice`: a list that is not empty replaces the notices (ids 1, 2, ... in order).
//   When a notice type that was stored is not in the new list, its activity ends: type 6 sets
//   "sevenDayItem_1" to "_7" to 0; type 12 "activity_cost_rmb" and "rmb_gift_<item type>" of
//   its items; type 13 "cost_diamond" and "diamond_gift_<item type>"; type 7 takes every item
//   801 from the player. A type that was not stored takes nothing.
// - `responseNoticeItem`: each item updates the row of its id, or becomes a new row.
// - `responseSwitchs`: each switch whose id is a row gives that row its text; others are ignored.
// - `responseRoulettes`: a list that is not empty replaces the slots (ids 1, 2, ... in order).
// - `responseUpdateSql`: each update runs its statements ("#" between them) on the
//   configuration file in one transaction, under the authorizer of `GuardedSql`; once it is
//   committed the count of the save row `DataBase` 2 rises by one. A refused or failing update
//   is rolled back and stops the list.
// - `responseMail`: while no mails wait for their confirmation, the mails received wait and
//   "comfirmMail" goes out with their ids ("1,2,3"); a reply while mails wait is ignored.
// - `comfirmMail`: a reply value not 0 saves the waiting mails as new rows dated now, keeps the
//   30 newest mails and posts "check_mail_tips". In every case, and when the confirmation
//   fails or times out, the waiting mails are emptied.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <rapidjson/fwd.h>

#include "Model/Base/ModelBase.h"

class HttpData;

class CommandHandler {
 public:
  static constexpr int64_t kPollIntervalMillis = 900000;
  static constexpr int kUpdateCountRow = 2;
  static constexpr int kMaxMails = 30;
  static constexpr std::size_t kMaxTextBytes = 10240;
  static constexpr int kSevenDayDays = 7;
  static constexpr int kExchangeItem = 801;

  [[nodiscard]] static CommandHandler* getInstance();

  // Makes the message's reply record, of the class its command's replies carry, from the reply
  // object; a command whose replies carry none makes none. False (logged) when the reply does
  // not hold such a record.
  [[nodiscard]] static bool executeCommand(HttpData* message, const rapidjson::Value& reply);
  // The record class of the command's replies; "" for a command whose replies carry none.
  static std::string replyClassOf(const std::string& command);

  void netLogic(float dt);
  // The lobby's mail check: "findMail", not queued, asyn, its reply going to `responseMail`.
  void requestMail();

  void responseNotice(ModelBase* reply);
  void responseNoticeItem(ModelBase* reply);
  void responseSwitchs(ModelBase* reply);
  void responseRoulettes(ModelBase* reply);
  void responseUpdateSql(ModelBase* reply);
  void responseMail(ModelBase* reply);
  void comfirmMail(ModelBase* reply);

  std::size_t pendingMailCount() const { return pendingMails_.size(); }

 private:
  CommandHandler() = default;

  void sendConfirmation();

  ModelArray pendingMails_;
  int64_t lastPoll_ = 0;
};
