/*
 * Builds the text of a request and turns the reply into a record for its callback. `serialize`
 * gives the text to send, `deSerialize` fills the response record, and `succeed` then hands that
 * record over, so it has to run after the reply was read.
 */
#include "Service/Net/HttpData.h"

#include <rapidjson/document.h>

#include <utility>

#include "Model/Base/ClassFactory.h"
#include "Service/Net/ReplyText.h"
#include "Util/TimeUtil.h"
#include "engine/base/Log.h"

HttpData::HttpData(std::string command, ModelBase* request, SuccessCallback success,
                   FailCallback failure, bool queue, bool asyn)
    : request_(request),
      command_(std::move(command)),
      time_(TimeUtil::currentTimeMillis()),
      success_(std::move(success)),
      failure_(std::move(failure)),
      asyn_(asyn),
      queue_(queue) {}

std::string HttpData::serialize() {
  time_ = TimeUtil::currentTimeMillis();
  if (queue_)
    return request_ ? std::string() : command_;
  const std::string action = command_ + ".action";
  return request_ ? action + "#" + request_->serialize() : action;
}

bool HttpData::deSerialize(const rapidjson::Value& reply, const std::string& className) {
  auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(className);
  if (!record) {
    LOG_WARNING("reply to %s: no record class %s", command_.c_str(), className.c_str());
    return false;
  }
  // The order of the tests matters: rapidjson allows a member lookup only on an object, and
  // `reply["data"]` only when the member exists.
  if (!reply.IsObject() || !reply.HasMember("data") || !record->deSerialize(reply["data"])) {
    LOG_WARNING("reply to %s: its data is not a %s", command_.c_str(), className.c_str());
    return false;
  }
  response_ = record;
  return true;
}

engine::RefPtr<HttpData> HttpData::deSerializeCommand(const std::string& replyText) {
  ReplyText text;
  // The test for no replies protects the `front()` below.
  if (!text.parse(replyText) || text.replies().empty()) {
    LOG_WARNING("no reply in the text to make a message of");
    return nullptr;
  }
  auto message = engine::makeRef<HttpData>(ReplyText::commandOf(*text.replies().front()), nullptr,
                                           nullptr, nullptr, false, false);
  message->setResponseStr(replyText);
  return message;
}

void HttpData::succeed() const {
  // Calling an empty `std::function` throws, hence the test. The callback gets null when no
  // response record was set.
  if (success_)
    success_(response_.get());
}

void HttpData::fail() const {
  if (failure_)
    failure_();
}
