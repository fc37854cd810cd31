// One server request: the command name (for example "addAdvice"), the request record it
// carries, the callback that receives the reply record on success and the one told of a
// failure (either may be empty), whether it waits in the queue of requests sent together, and
// whether it is sent without blocking the screen.
//
// Owns one reference on its request record. Reference counted; GL thread only.
#pragma once

#include <functional>
#include <string>

#include "Model/Base/ModelBase.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class HttpData : public engine::Ref {
 public:
  using Callback = std::function<void(ModelBase* reply)>;

  HttpData(std::string command, ModelBase* request, Callback success, Callback failure, bool queued,
           bool asynchronous);

  const std::string& getCommand() const { return command_; }
  [[nodiscard]] ModelBase* getRequest() const { return request_.get(); }
  [[nodiscard]] bool isQueued() const { return queued_; }
  [[nodiscard]] bool isAsynchronous() const { return asynchronous_; }

  // Hands the reply to the success callback, if there is one.
  void succeed(ModelBase* reply) const;
  // Tells the failure callback, if there is one; the reply may be null.
  void fail(ModelBase* reply) const;

 private:
  std::string command_;
  engine::RefPtr<ModelBase> request_;
  Callback success_;
  Callback failure_;
  bool queued_;
  bool asynchronous_;
};
