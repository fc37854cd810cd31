// The walk over the sample's two resource packs ("packs/chapter2.zip", then
// "packs/chapter3.zip"), driven by the host's reports as the native delivers them: what the
// host is asked to download, what the save records and when the next pack starts.
#include "Service/Updata/DownloadResService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Service/Game/JniService.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/support/RunningScene.h"
#include "support/JavaCalls.h"

namespace {

using economy_test::runSave;
using economy_test::saveInt;
using testing_support::javaHost;

const char* const kFirstUrl = "packs/chapter2.zip";
const char* const kSecondUrl = "packs/chapter3.zip";

class DownloadResServiceTest : public engine_testing::RunningScene {
 protected:
  // The recorded calls are cleared last, so whatever the scene or the registration asked of the
  // host is gone and the first downloads() of a test shows only what the test itself caused.
  void SetUp() override {
    RunningScene::SetUp();
    JniService::registerNatives();
    javaHost()->clearCalls();
  }
  // The service is shared by the whole process. Purging it keeps a walk or a running download of
  // one test from reaching the next.
  void TearDown() override { DownloadResService::purgeSharedUpdataService(); }

  // The urls the host was asked to download since the last look, in order.
  static std::vector<std::string> downloads() {
    std::vector<std::string> urls;
    for (const std::string& call : javaHost()->getCallTexts()) {
      if (call.find("downloadFile(") == std::string::npos)
        continue;
      // The url is the text between the first two quotes of the recorded call: for
      // downloadFile("packs/chapter2.zip" it starts at open + 1 and its length is the distance
      // between the quotes less one.
      const std::size_t open = call.find('"');
      urls.push_back(call.substr(open + 1, call.find('"', open + 1) - open - 1));
    }
    // Reading consumes the calls, so a later look that finds nothing proves that no new download
    // was asked for in between.
    javaHost()->clearCalls();
    return urls;
  }
  // The host's report, delivered as the Java side delivers it, and the frame that runs it.
  void report(int result) {
    // A report nobody accepts fails here instead of showing up later as a missing row. Delivery
    // alone is not enough: the frame below lets the service act on it.
    ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNativeText(
        "downloadFinished", {std::to_string(result)}));
    frame();
  }
  // Counts by resid, the pack's id, and not by the row's own id, which may differ.
  static int markedRows(int packId) {
    return saveInt("SELECT count(*) FROM PlayerDownloadRes WHERE status = 1 AND resid = " +
                   std::to_string(packId));
  }
  // Frames worth the seconds.
  void wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Fetched when the fixture is built, which happens anew for each test, so it is the instance
  // made after the previous test's purge.
  DownloadResService* service = DownloadResService::getInstance();
};

TEST_F(DownloadResServiceTest, TwoPacksDownloadOneAfterTheOther) {
  service->checkAllResStatus();
  EXPECT_EQ(downloads(), std::vector<std::string>{kFirstUrl});
  // The running pack's id; 0 stands for no running download.
  EXPECT_EQ(service->getCurrentDownload(), 1);

  report(1);
  EXPECT_EQ(markedRows(1), 1) << "the pack's new row carries its pack id";
  EXPECT_EQ(service->getCurrentDownload(), 0);
  // 0.45 s is 27 frames and the 0.1 s below adds 6, so the two looks lie at 27 and 33 frames, on
  // either side of the 30 that make half a second.
  wait(0.45f);
  EXPECT_TRUE(downloads().empty()) << "the next pack waits half a second";
  wait(0.1f);
  EXPECT_EQ(downloads(), std::vector<std::string>{kSecondUrl});

  report(1);
  EXPECT_EQ(markedRows(2), 1);
  wait(1.0f);
  EXPECT_TRUE(downloads().empty()) << "no pack is left";
  EXPECT_EQ(service->getCurrentDownload(), 0);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes"), 2);
}

TEST_F(DownloadResServiceTest, AFailedPackStaysDueAndTheNextStartRetriesIt) {
  service->checkAllResStatus();
  ASSERT_EQ(downloads(), std::vector<std::string>{kFirstUrl});
  report(0);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes"), 0) << "nothing is marked";
  // True means the pack is still due, since the failed report left no row with status 1.
  EXPECT_TRUE(service->checkDownloadResStatus(1));
  wait(1.0f);
  EXPECT_TRUE(downloads().empty()) << "the walk stopped";

  // The new start asks for the first pack again, which also shows that the failure ended the
  // running download: a start during one asks for nothing.
  service->checkAllResStatus();
  EXPECT_EQ(downloads(), std::vector<std::string>{kFirstUrl});
}

// Only a row with status 1 makes the walk pass over a pack. The row ids 5 and 6 differ from the
// pack ids 1 and 2, so a lookup by the wrong column would fail here.
TEST_F(DownloadResServiceTest, PacksMarkedDownloadedAreSkipped) {
  struct Case {
    const char* name;
    const char* rows;  // the save rows before the walk
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"the first one marked", "(5, 1, 1)", {kSecondUrl}},
      {"the first one's row not marked", "(5, 1, 0)", {kFirstUrl}},
      {"both marked", "(5, 1, 1), (6, 2, 1)", {}},
  };
  for (const Case& c : cases) {
    runSave("DELETE FROM PlayerDownloadRes");
    runSave(std::string("INSERT INTO PlayerDownloadRes (id, resid, status) VALUES ") + c.rows);
    service->checkAllResStatus();
    EXPECT_EQ(downloads(), c.expected) << c.name;
    // The first two cases leave a download running, which would make the next start ask for
    // nothing. The pointer has to be fetched again, as it still names the purged instance.
    DownloadResService::purgeSharedUpdataService();
    service = DownloadResService::getInstance();
  }
}

TEST_F(DownloadResServiceTest, AnExistingRowIsMarkedInPlace) {
  runSave("INSERT INTO PlayerDownloadRes (id, resid, status) VALUES (5, 1, 0)");
  service->checkAllResStatus();
  report(1);
  // Row 5 itself changes from status 0 to 1, and the count of 1 below shows that no second row was
  // added for the same pack.
  EXPECT_EQ(saveInt("SELECT status FROM PlayerDownloadRes WHERE id = 5"), 1);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes"), 1);
}

// Neither a success nor a failure may write a row or start the walk; the second of waiting is
// longer than the pause between packs, so a late start would be seen.
TEST_F(DownloadResServiceTest, AReportWithoutARunningDownloadChangesNothing) {
  report(1);
  report(0);
  wait(1.0f);
  EXPECT_TRUE(downloads().empty());
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes"), 0);
}

TEST_F(DownloadResServiceTest, AStartWhileAPackDownloadsAsksForNothingMore) {
  service->checkAllResStatus();
  service->checkAllResStatus();
  EXPECT_EQ(downloads(), std::vector<std::string>{kFirstUrl});
}

TEST_F(DownloadResServiceTest, ASingleDownloadIsNotRecorded) {
  // A direct request takes a pack id but leaves the current download at 0, so the success reported
  // afterwards has no pack to mark and the save stays empty.
  service->setDownloadRes(2);
  EXPECT_EQ(downloads(), std::vector<std::string>{kSecondUrl});
  EXPECT_EQ(service->getCurrentDownload(), 0);
  report(1);
  EXPECT_EQ(saveInt("SELECT count(*) FROM PlayerDownloadRes"), 0);

  service->setDownloadRes(9);  // no such pack
  EXPECT_TRUE(downloads().empty());
}

}  // namespace
