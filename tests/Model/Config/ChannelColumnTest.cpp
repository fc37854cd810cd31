// The channel billing column "morvek": registered by CardInfo, ShopInfo and TriggerGiftBagInfo
// only when property.properties says "code_type" 4. Each test is its own process (ctest), so
// each reads its own properties file from the writable folder, found before the package's.
#include "Model/Config/ChannelColumn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Model/Config/BuildChannel.h"
#include "Model/Config/CardInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// Runs one loader per record class through a shared table, so each test checks the same rule for
// three unrelated classes. A test first sets the properties, then calls the loaders, which build a
// fresh record and feed it text by column name. Reading 777 back shows that the column was
// registered; reading 0 shows that the text never reached the member.
struct ChannelRecord {
  const char* name;
  std::function<int(const char* morvekText)> loadAndRead;
};

// Sets the column by name, as a table row would, and reads it back through the typed getter. A
// direct setter call would bypass the registration under test.
template <typename Record>
int loadMorvek(const char* text) {
  Record record;
  record.setPropertyValue("id", "3");
  record.setPropertyValue(ChannelColumn::kName, text);
  return record.getReorderId();
}

const std::vector<ChannelRecord>& channelRecords() {
  static const std::vector<ChannelRecord> records = {
      {"CardInfo", loadMorvek<CardInfo>},
      {"ShopInfo", loadMorvek<ShopInfo>},
      {"TriggerGiftBagInfo", loadMorvek<TriggerGiftBagInfo>},
  };
  return records;
}

TEST(ChannelColumn, TheChannelBuildLoadsTheSecondBillingId) {
  ASSERT_TRUE(testing_support::useProperties("code_type=4\n"));
  ASSERT_TRUE(ChannelColumn::isRegistered());
  for (const ChannelRecord& record : channelRecords()) {
    EXPECT_EQ(record.loadAndRead("777"), 777) << record.name;
  }
}

TEST(ChannelColumn, AnyOtherBuildLeavesItZeroWhateverTheTableHolds) {
  ASSERT_TRUE(testing_support::useProperties("code_type=3\n"));
  ASSERT_FALSE(ChannelColumn::isRegistered());
  for (const ChannelRecord& record : channelRecords()) {
    EXPECT_EQ(record.loadAndRead("777"), 0) << record.name;
  }
  ShopInfo shop;
  EXPECT_EQ(shop.getPropertyType(ChannelColumn::kName), DataType::UNKNOWN);
}

TEST(ChannelColumn, WithoutABuildChannelNoRecordLoadsIt) {
  ASSERT_TRUE(testing_support::useProperties("code_type=4\n"));
  BuildChannel::registerPresenter(nullptr);
  // Both results are taken while the presenter is null and checked only after registerLayerSeams,
  // so the usual wiring is back before an expectation can fail. The last check confirms that the
  // restore worked.
  const bool registered = ChannelColumn::isRegistered();
  const int loaded = loadMorvek<ShopInfo>("777");
  AppDelegate::registerLayerSeams();
  EXPECT_FALSE(registered);
  EXPECT_EQ(loaded, 0);
  EXPECT_TRUE(ChannelColumn::isRegistered());
}

}  // namespace
