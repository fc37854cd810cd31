/*
 * Takes each request from sending to its outcome. `commandCheck` is the one way into `pending_`
 * and `end` the one way out, so a reply, a time-out and a replacement finish a request by the same
 * steps. Reply texts gather in `replyTexts_` until the frame's `executeCommand` passes them
 * through `dispatch` and `answer` to `end`. Callbacks run inside these calls and may send new
 * requests, so the order of the steps matters.
 */
#include "Service/Net/CommandService.h"

#include <rapidjson/document.h>

#include <utility>

#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandHandler.h"
#include "Service/Net/HttpData.h"
#include "Service/Net/NetWaitPresenter.h"
#include "Service/Net/ReplyText.h"
#include "Service/Net/RequestTransport.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

// Exactly 10000 ms is still in time, 10001 is stale. For a request that was sent, the count starts
// at the time `serialize` stamped on it.
[[nodiscard]] bool isStale(const HttpData* message, int64_t now) {
  return now - message->getTime() > CommandService::kTimeoutMillis;
}

}  // namespace

CommandService* CommandService::getInstance() {
  static CommandService* instance = [] {
    auto* service = new CommandService();
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        service, 0, false, [service](float dt) { service->executeCommand(dt); });
    return service;
  }();
  return instance;
}

void CommandService::httpCommand(HttpData* message) {
  if (!message)
    return;
  if (message->getQueue()) {
    queue_.emplace_back(message);
    return;
  }
  if (!commandCheck(message))
    return;
  NetWaitPresenter* wait = NetWaitPresenter::registered();
  if (!message->getAsyn() && wait)
    wait->showWait(kWaitSeconds);
  send(message->serialize());
}

void CommandService::executeCommandQueue() {
  std::string names;
  while (!queue_.empty()) {
    // Taken out of the queue before the check, because `commandCheck` may run a failure callback
    // that queues another request; the loop then sends that one in the same batch.
    engine::RefPtr<HttpData> message = std::move(queue_.front());
    queue_.pop_front();
    if (!commandCheck(message.get()))
      continue;
    names += (names.empty() ? "" : ",") + message->serialize();
  }
  send(kBatchPrefix + names + kBatchSuffix);
}

void CommandService::addexecuteCommand(const std::string& replyText) {
  replyTexts_.push_back(replyText);
}

void CommandService::executeCommand(float /*dt*/) {
  std::vector<std::string> texts;
  // The swap leaves `replyTexts_` empty, so a text added while these are dispatched waits for the
  // next frame instead of changing the list being walked.
  texts.swap(replyTexts_);
  for (const std::string& text : texts) dispatch(text);
  // Time-outs come after the replies, so a reply waiting at the start of this frame still answers
  // a request that has just gone stale.
  commandCheckAll();
}

HttpData* CommandService::getPending(const std::string& command) const {
  const auto found = pending_.find(command);
  return found == pending_.end() ? nullptr : found->second.get();
}

bool CommandService::commandCheck(HttpData* message) {
  HttpData* pending = getPending(message->getCommand());
  if (pending && !isStale(pending, TimeUtil::currentTimeMillis())) {
    LOG_NOTE("request %s refused: one is pending", message->getCommand().c_str());
    message->fail();
    return false;
  }
  if (pending) {
    LOG_NOTE("request %s timed out: a new one replaces it", pending->getCommand().c_str());
    // `end` erases the entry of this command, so it has to run before the new request is entered.
    // It may also release `pending`, which is not used after this.
    end(pending, false);
  }
  pending_[message->getCommand()] = message;
  return true;
}

void CommandService::commandCheckAll() {
  const int64_t now = TimeUtil::currentTimeMillis();
  // Collected first, because `end` erases from `pending_` and that must not happen while the map
  // is being walked.
  std::vector<engine::RefPtr<HttpData>> timedOut;
  for (const auto& [command, message] : pending_) {
    if (isStale(message.get(), now))
      timedOut.push_back(message);
  }
  for (const auto& message : timedOut) {
    LOG_NOTE("request %s timed out", message->getCommand().c_str());
    end(message.get(), false);
  }
}

void CommandService::dispatch(const std::string& replyText) {
  ReplyText text;
  if (!text.parse(replyText))
    return;
  for (const rapidjson::Value* reply : text.replies()) {
    if (!answer(*reply))
      LOG_NOTE("reply to %s dropped: no such request is pending",
               ReplyText::commandOf(*reply).c_str());
  }
}

bool CommandService::answer(const rapidjson::Value& reply) {
  HttpData* message = getPending(ReplyText::commandOf(reply));
  if (!message)
    return false;
  const bool read = !ReplyText::isError(reply) && CommandHandler::executeCommand(message, reply);
  end(message, read);
  return true;
}

void CommandService::end(HttpData* message, bool succeeded) {
  const engine::RefPtr<HttpData> held(message);  // alive while its callbacks run
  const auto found = pending_.find(message->getCommand());
  if (found != pending_.end() && found->second.get() == message)
    pending_.erase(found);
  NetWaitPresenter* wait = message->getAsyn() ? nullptr : NetWaitPresenter::registered();
  if (succeeded) {
    // The wait closes before the callback runs, since the callback may send a request that opens a
    // wait of its own, which has to stay.
    if (wait)
      wait->hideWait();
    message->succeed();
    return;
  }
  message->fail();
  if (wait) {
    wait->hideWait();
    wait->showError(LanguageService::getInstance()->getInternationString(kErrorText));
  }
}

void CommandService::send(const std::string& text) {
  // Without a transport the request stays pending and fails later by its time-out.
  RequestTransport* transport = RequestTransport::registered();
  if (transport)
    transport->send(text);
  else
    LOG_NOTE("request text not sent: no transport (%s)", text.c_str());
}
