/*
 * Sends the regular polls and the mail check, and decides which record class a reply is read into.
 * Each request carries its command and a callback to the handler for its reply; `executeCommand`
 * makes the record such a handler receives. The callbacks hold a plain pointer to the handler
 * object, which works because the single instance is never deleted.
 */
#include "Service/Net/CommandHandler.h"

#include <rapidjson/document.h>

#include <map>

#include "Model/Base/ClassFactory.h"
#include "Model/Data/DataBase.h"
#include "Model/Net/ArrayBaseNet.h"
#include "Model/Net/IntBaseNet.h"
#include "Model/Net/StringBaseNet.h"
#include "Service/DataBase/Finders/DataBaseFinder.h"
#include "Service/Net/CommandService.h"
#include "Service/Net/HttpData.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

namespace {

std::string listOf(const char* elementClass) {
  return std::string(ArrayBaseNet::kNamePrefix) + elementClass;
}

// The record class each command's replies carry.
const std::map<std::string, std::string>& replyClasses() {
  // Built at the first lookup, so it does not depend on the order in which static values are set
  // up at start-up.
  static const std::map<std::string, std::string> classes = {
      {"timeAction", IntBaseNet::CLAZZ},
      {"findNoticeInfo", listOf("NoticeInfo")},
      {"uploadPlayerFile", IntBaseNet::CLAZZ},
      {"downloadPlayerFile", StringBaseNet::CLAZZ},
      {"addAdvice", IntBaseNet::CLAZZ},
      {"findMail", listOf("Mail")},
      {"comfirmMail", IntBaseNet::CLAZZ},
      {"findSwitchs", listOf("SwitchsInfo")},
      {"findNoticeItemInfo", listOf("NoticeItemInfo")},
      {"findRoulettes", listOf("RouletteInfo")},
      {"checkCDkey", listOf("CDKey")},
      {"updateDB", listOf("UpdateSQL")},
  };
  return classes;
}

// A queued, asyn poll whose reply goes to the handler.
void poll(CommandHandler* self, const char* command, void (CommandHandler::*handler)(ModelBase*)) {
  auto request = engine::makeRef<HttpData>(
      command, nullptr, [self, handler](ModelBase* reply) { (self->*handler)(reply); }, nullptr,
      true, true);
  CommandService::getInstance()->httpCommand(request.get());
}

}  // namespace

CommandHandler* CommandHandler::getInstance() {
  static CommandHandler* instance = nullptr;
  if (!instance) {
    // Set before the first poll, which asks for the instance again.
    instance = new CommandHandler();
    // Only the first call polls; later ones need `netLogic` to be called.
    instance->netLogic(0);
  }
  return instance;
}

std::string CommandHandler::replyClassOf(const std::string& command) {
  const auto found = replyClasses().find(command);
  return found == replyClasses().end() ? std::string() : found->second;
}

bool CommandHandler::executeCommand(HttpData* message, const rapidjson::Value& reply) {
  const std::string className = replyClassOf(message->getCommand());
  // A command without an entry counts as a success and gets no record, so a new command whose
  // reply carries data needs its entry in `replyClasses`.
  return className.empty() || message->deSerialize(reply, className);
}

void CommandHandler::netLogic(float /*dt*/) {
  const int64_t now = TimeUtil::currentTimeMillis();
  // 0 means never polled, so the first call passes whatever the clock says. After that exactly
  // 900000 ms still waits and 900001 polls.
  if (lastPoll_ != 0 && now - lastPoll_ <= kPollIntervalMillis)
    return;
  // Noted before anything is sent, so a failed poll is not repeated until the interval has passed.
  lastPoll_ = now;
  poll(this, "findNoticeInfo", &CommandHandler::responseNotice);
  poll(this, "findNoticeItemInfo", &CommandHandler::responseNoticeItem);
  poll(this, "findSwitchs", &CommandHandler::responseSwitchs);
  poll(this, "findRoulettes", &CommandHandler::responseRoulettes);
  const DataBase* row = DataBaseFinder::byId(kUpdateCountRow).record();
  auto count = engine::makeRef<IntBaseNet>();
  // A missing save row counts as no updates applied.
  count->setValue(row ? row->getVersion() : 0);
  // Not queued, unlike the four polls above, so it does not join their batch.
  auto update = engine::makeRef<HttpData>(
      "updateDB", count.get(), [this](ModelBase* reply) { responseUpdateSql(reply); }, nullptr,
      false, true);
  CommandService* service = CommandService::getInstance();
  service->httpCommand(update.get());
  // Must follow the polls: it sends the requests they queued.
  service->executeCommandQueue();
}

void CommandHandler::requestMail() {
  // No interval limits this request; `responseMail` ignores a reply that comes while mails still
  // wait.
  auto request = engine::makeRef<HttpData>(
      "findMail", nullptr, [this](ModelBase* reply) { responseMail(reply); }, [] {}, false, true);
  CommandService::getInstance()->httpCommand(request.get());
}
