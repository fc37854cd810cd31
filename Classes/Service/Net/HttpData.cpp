#include "Service/Net/HttpData.h"

#include <utility>

HttpData::HttpData(std::string command, ModelBase* request, Callback success, Callback failure,
                   bool queued, bool asynchronous)
    : command_(std::move(command)),
      request_(request),
      success_(std::move(success)),
      failure_(std::move(failure)),
      queued_(queued),
      asynchronous_(asynchronous) {}

void HttpData::succeed(ModelBase* reply) const {
  if (success_)
    success_(reply);
}

void HttpData::fail(ModelBase* reply) const {
  if (failure_)
    failure_(reply);
}
