#include "Service/Net/CommandService.h"

#include "Service/Net/HttpData.h"

CommandService* CommandService::getInstance() {
  static CommandService* instance = new CommandService();
  return instance;
}

void CommandService::httpCommand(HttpData* request) {
  if (request)
    requests_.emplace_back(request);
}

std::vector<engine::RefPtr<HttpData>> CommandService::takeRequests() {
  std::vector<engine::RefPtr<HttpData>> taken;
  taken.swap(requests_);
  return taken;
}
