// The reply handlers write what the server sent into the configuration.
#include "Service/Net/CommandHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Dao/SwitchsDao.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/SwitchsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

// A list reply as the request layer makes it: its records in "value".
class SwitchList : public ModelBase {
 public:
  SwitchList() { setProperty("value", DataType::MODEL_ARRAY, &value, SwitchsInfo::CLAZZ); }
  void add(int id, const std::string& text) {
    auto* row = new SwitchsInfo();
    row->setId(id);
    row->setSwitchs(text);
    value.pushBack(row);
    row->release();
  }
  ModelArray value;
};

class CommandHandlerTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(CommandHandlerTest, ReceivedSwitchesReplaceTheKnownOnesAndUnknownIdsAreIgnored) {
  auto reply = engine::makeRef<SwitchList>();
  reply->add(2, "3");
  reply->add(7, "1");
  reply->add(99999, "5");
  CommandHandler::getInstance()->responseSwitchs(reply.get());

  SwitchsDao* switches = SwitchsDao::getInstance();
  EXPECT_EQ(switches->getSwitchValueById(2), 3);
  EXPECT_EQ(switches->getSwitchValueById(7), 1);
  EXPECT_EQ(DataBaseService::getInstance()->findByAggregate(
                "SELECT COUNT(*) FROM SwitchsInfo WHERE id = 99999", true, false),
            0);
}

TEST_F(CommandHandlerTest, AReplyWithoutAListChangesNothing) {
  CommandHandler* handler = CommandHandler::getInstance();
  handler->responseSwitchs(nullptr);
  auto other = engine::makeRef<ModelBase>();
  handler->responseSwitchs(other.get());
  EXPECT_EQ(SwitchsDao::getInstance()->getSwitchValueById(2), 0);
}

}  // namespace
