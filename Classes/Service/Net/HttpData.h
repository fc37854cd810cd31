// One server request and the reply it receives: the command name (for example "findMail"), the
// record sent with it, the record made from its reply, when it was made, the callback that
// receives the reply record and the one told of a failure (either may be empty), whether it
// waits in the queue of requests sent together, and whether it is sent without blocking the
// screen (asyn: no network wait and no error message).
//
// Request text (`serialize`): a request not queued is command + ".action", followed by "#" and
// the request record's JSON when it has one ("checkCDkey.action#{"value":"CODE"}"); a queued
// one is its bare command name (queued requests carry no record: one that does answers ""). The
// time is stamped again each time the text is built.
//
// Owns one reference on its request and response records. Reference counted; the request layer
// holds a reference while the request waits. GL thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <rapidjson/fwd.h>

#include "Model/Base/ModelBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class HttpData : public engine::Ref {
 public:
  using SuccessCallback = std::function<void(ModelBase* reply)>;
  using FailCallback = std::function<void()>;

  // Stamps the time with the game clock.
  HttpData(std::string command, ModelBase* request, SuccessCallback success, FailCallback failure,
           bool queue, bool asyn);

  [[nodiscard]] ModelBase* getRequestData() const { return request_.get(); }
  void setRequestData(ModelBase* request) { request_ = request; }
  [[nodiscard]] ModelBase* getResponseData() const { return response_.get(); }
  void setResponseData(ModelBase* response) { response_ = response; }
  const std::string& getCommand() const { return command_; }
  void setCommand(std::string command) { command_ = std::move(command); }
  // Milliseconds of the game clock.
  int64_t getTime() const { return time_; }
  void setTime(int64_t millis) { time_ = millis; }
  const SuccessCallback& getSuccessFc() const { return success_; }
  void setSuccessFc(SuccessCallback success) { success_ = std::move(success); }
  const FailCallback& getFailFc() const { return failure_; }
  void setFailFc(FailCallback failure) { failure_ = std::move(failure); }
  [[nodiscard]] bool getAsyn() const { return asyn_; }
  void setAsyn(bool asyn) { asyn_ = asyn; }
  [[nodiscard]] bool getQueue() const { return queue_; }
  void setQueue(bool queue) { queue_ = queue; }
  // The raw reply text of a message made from one (`deSerializeCommand`).
  const std::string& getResponseStr() const { return responseStr_; }
  void setResponseStr(std::string text) { responseStr_ = std::move(text); }

  // The request text (see above); stamps the time.
  std::string serialize();
  // Makes the response data, a record of the class, from the reply object's member "data";
  // false (logged, response data unchanged) for an unknown class or a "data" that is not a
  // record of it.
  [[nodiscard]] bool deSerialize(const rapidjson::Value& reply, const std::string& className);
  // A message made from a reply text: the command of its (first) reply, the text itself as
  // its response text, no records, no callbacks, neither queued nor asyn. Null (logged) when
  // the text holds no reply.
  [[nodiscard]] static engine::RefPtr<HttpData> deSerializeCommand(const std::string& replyText);

  // Hands the response data to the success callback, if there is one.
  void succeed() const;
  // Tells the failure callback, if there is one.
  void fail() const;

 private:
  engine::RefPtr<ModelBase> request_;
  engine::RefPtr<ModelBase> response_;
  std::string command_;
  int64_t time_ = 0;
  SuccessCallback success_;
  FailCallback failure_;
  bool asyn_;
  bool queue_;
  std::string responseStr_;
};
