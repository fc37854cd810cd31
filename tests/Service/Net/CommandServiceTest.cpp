// The request layer keeps what it is handed, in order, and a reply reaches the request's own
// callbacks.
#include "Service/Net/CommandService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Net/Advice.h"
#include "Model/Net/IntBaseNet.h"
#include "Service/Net/HttpData.h"
#include "engine/base/RefPtr.h"

namespace {

TEST(CommandServiceTest, KeepsRequestsInOrderUntilTakenAndAnswersThroughTheirCallbacks) {
  CommandService* service = CommandService::getInstance();
  service->takeRequests();
  std::vector<std::string> answers;
  auto advice = engine::makeRef<Advice>();
  auto first = engine::makeRef<HttpData>(
      "addAdvice", advice.get(),
      [&answers](ModelBase* reply) {
        answers.push_back("ok " + std::to_string(static_cast<IntBaseNet*>(reply)->getValue()));
      },
      [&answers](ModelBase*) { answers.push_back("failed"); }, false, true);
  auto second = engine::makeRef<HttpData>("getMail", nullptr, nullptr, nullptr, true, false);

  service->httpCommand(first.get());
  service->httpCommand(nullptr);
  service->httpCommand(second.get());

  ASSERT_EQ(service->getRequests().size(), 2u);
  EXPECT_EQ(service->getRequests()[0]->getCommand(), "addAdvice");
  EXPECT_EQ(service->getRequests()[0]->getRequest(), advice.get());
  EXPECT_FALSE(service->getRequests()[0]->isQueued());
  EXPECT_TRUE(service->getRequests()[0]->isAsynchronous());
  EXPECT_EQ(service->getRequests()[1]->getCommand(), "getMail");
  EXPECT_TRUE(service->getRequests()[1]->isQueued());

  const auto taken = service->takeRequests();
  EXPECT_TRUE(service->getRequests().empty());
  auto reply = engine::makeRef<IntBaseNet>();
  reply->setValue(1);
  taken[0]->succeed(reply.get());
  taken[0]->fail(nullptr);
  taken[1]->succeed(reply.get());
  taken[1]->fail(nullptr);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok 1", "failed"}));
}

}  // namespace
