// Loading armature files: synchronous and queued loads with their progress on the frame thread,
// unknown names, and files that are malformed or too large, which load nothing at all.
#include "engine/armature/ArmatureDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/ArmatureFileReader.h"
#include "engine/armature/ArmatureFixture.h"

namespace {

using engine::Armature;

// The fixture has already written the soldier file but loaded nothing, so each test decides what
// is loaded and in which order. Files are written under the writable folder and named by their
// path relative to it.
class ArmatureDataManagerTest : public engine_testing::ArmatureFixture {};

TEST_F(ArmatureDataManagerTest, AsyncLoadsReportProgressFromTheFrameLoopOneFileAFrame) {
  writeFile("armature/copy.ExportJson",
            R"({"armatures": [{"name": "copy", "bones": [{"name": "root"}]}]})");
  std::vector<float> reports;
  // Both files are queued before any frame runs, so they form one batch of two, and progress is
  // the share of that batch already dealt with.
  manager()->addArmatureFileInfoAsync("armature/soldier.ExportJson",
                                      [&](float progress) { reports.push_back(progress); });
  manager()->addArmatureFileInfoAsync("armature/copy.ExportJson",
                                      [&](float progress) { reports.push_back(progress); });
  // Queuing neither loads nor reports; both wait for the frame loop.
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(manager()->hasArmatureData("soldier"));
  frame();
  ASSERT_EQ(reports.size(), 1u);
  // One file of two is done. The second waits for the next frame, which spreads a long batch over
  // several frames.
  EXPECT_FLOAT_EQ(reports[0], 0.5f);
  EXPECT_TRUE(manager()->hasArmatureData("soldier"));
  frame();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FLOAT_EQ(reports[1], 1.0f);
  EXPECT_EQ(manager()->getPendingLoadCount(), 0u);
  EXPECT_NE(Armature::create("copy"), nullptr);

  // A new batch counts from zero again; a file already loaded still reports.
  manager()->addArmatureFileInfoAsync("armature/copy.ExportJson",
                                      [&](float progress) { reports.push_back(progress); });
  frame();
  // The earlier batch had emptied the queue, so this single file is one of one and reports 1.0
  // rather than a share of three.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_FLOAT_EQ(reports[2], 1.0f);
}

TEST_F(ArmatureDataManagerTest, AFailedAsyncLoadStillCountsTowardsTheEnd) {
  // The expected error is announced before the load that logs it.
  testing_support::expectErrorLog("armature file armature/none.ExportJson not found");
  // Starting at 0 makes the final 1.0 proof that the callback ran. A caller waiting for 1.0 would
  // hang if a failed file were left out of the count.
  float last = 0.0f;
  manager()->addArmatureFileInfoAsync("armature/none.ExportJson", [&](float p) { last = p; });
  frame();
  EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(ArmatureDataManagerTest, AnUnknownNameAnswersNullWithAnError) {
  testing_support::expectErrorLog("no armature named ghost is loaded");
  testing_support::LogCapture log;
  // create() passes the unknown name on as a null result, so callers have to check it, as
  // showSoldier() in the fixture does.
  EXPECT_EQ(Armature::create("ghost"), nullptr);
  EXPECT_EQ(manager()->getArmatureData("ghost"), nullptr);
  EXPECT_TRUE(log.contains("Error"));
}

// Each file holds a sound armature "first" and a damaged "second": nothing of it may load.
TEST_F(ArmatureDataManagerTest, AMalformedFileLoadsNothing) {
  // The sound armature comes first in the file, so it has been read before the damage is met. It
  // may only become known once the whole file has passed.
  const std::string first = R"({"name": "first", "bones": [{"name": "root"}]})";
  struct Case {
    const char* what;
    std::string second;
    const char* error;
  };
  // Each entry breaks one rule and names a piece of the message that rule must log. Several sit
  // right at a limit: display 2 on a bone with no displays, frame 6 in a movement of 5, and a
  // collider of two points where three are the least. The last entry repeats "first" itself, so
  // one name appears twice within a file.
  const Case cases[] = {
      {"no bones", R"({"name": "second", "bones": []})", "needs bones"},
      {"unknown parent", R"({"name": "second", "bones": [{"name": "a", "parent": "b"}]})",
       "not an earlier bone"},
      {"bone twice", R"({"name": "second", "bones": [{"name": "a"}, {"name": "a"}]})",
       "used twice"},
      {"text for a number", R"({"name": "second", "bones": [{"name": "a", "x": "1"}]})",
       "not a number"},
      {"geometry out of range", R"({"name": "second", "bones": [{"name": "a", "y": 1e9}]})",
       "out of range"},
      {"display out of range", R"({"name": "second", "bones": [{"name": "a", "display": 2}]})",
       "out of range"},
      {"unknown display type",
       R"({"name": "second", "bones": [{"name": "a", "displays": [{"type": "mesh", "name": "m"}]}]})",
       "unknown"},
      {"two-vertex collider",
       R"({"name": "second", "bones": [{"name": "a", "colliders": [[[0, 0], [1, 1]]]}]})",
       "3 to 64"},
      {"timeline of no bone",
       R"({"name": "second", "bones": [{"name": "a"}], "movements": [{"name": "m",
           "duration": 5, "bones": [{"name": "z", "frames": [{"frame": 0}]}]}]})",
       "no such bone"},
      {"frames out of order",
       R"({"name": "second", "bones": [{"name": "a"}], "movements": [{"name": "m",
           "duration": 5, "bones": [{"name": "a", "frames": [{"frame": 3}, {"frame": 1}]}]}]})",
       "ascending"},
      {"frame past the duration",
       R"({"name": "second", "bones": [{"name": "a"}], "movements": [{"name": "m",
           "duration": 5, "bones": [{"name": "a", "frames": [{"frame": 6}]}]}]})",
       "out of range"},
      {"no duration",
       R"({"name": "second", "bones": [{"name": "a"}], "movements": [{"name": "m"}]})",
       "no \"duration\""},
      {"armature twice", first, "used twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The address difference is the case's index, which holds only because c is a reference into
    // the array; a copy would break it. A path of its own keeps each case independent of the ones
    // before.
    const std::string path =
        std::string("armature/bad_") + std::to_string(&c - cases) + ".ExportJson";
    writeFile(path, R"({"armatures": [)" + first + ", " + c.second + "]}");
    testing_support::expectErrorLog(c.error);
    testing_support::LogCapture log;
    EXPECT_FALSE(manager()->addArmatureFileInfo(path));
    // Checks the reason as well as the refusal, so a case cannot pass because its file was turned
    // down for some other fault.
    EXPECT_TRUE(log.contains(c.error));
    EXPECT_FALSE(manager()->hasArmatureData("first"));
    // A refused file is not remembered as loaded; otherwise a later attempt would be skipped as
    // already done.
    EXPECT_FALSE(manager()->isFileLoaded(path));
  }
}

TEST_F(ArmatureDataManagerTest, TextThatIsNotAnArmatureFileLoadsNothing) {
  // In turn: no text, text cut off, a list at the top level, no armatures, an armature without a
  // name, and a sheet path that climbs out of its folder. The armature "s" in the last text is
  // sound, so the sheet path alone must keep it from loading.
  const std::string texts[] = {"",
                               "{",
                               "[1, 2]",
                               R"({"armatures": []})",
                               R"({"armatures": [{"bones": [{"name": "a"}]}]})",
                               R"({"armatures": [{"name": "s", "bones": [{"name": "a"}]}],
                                   "sheets": ["../../secret.plist"]})"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // The same path is overwritten for every text. That works because a refused file does not
    // count as loaded and is read again.
    writeFile("armature/broken.ExportJson", text);
    testing_support::expectErrorLog("armature file armature/broken.ExportJson is not loaded");
    EXPECT_FALSE(manager()->addArmatureFileInfo("armature/broken.ExportJson"));
    EXPECT_FALSE(manager()->hasArmatureData("s"));
  }
}

TEST_F(ArmatureDataManagerTest, SizeAndCountCapsRefuseTheFile) {
  // One bone past the cap.
  std::string bones;
  // The <= makes one entry more than the cap, b0 to b256. The names all differ, so only the count
  // can be at fault, and the comma goes before each entry but the first to keep the text valid.
  for (std::size_t i = 0; i <= engine::ArmatureFileReader::kMaxBones; ++i)
    bones += (i ? "," : "") + std::string(R"({"name": "b)") + std::to_string(i) + "\"}";
  writeFile("armature/many.ExportJson",
            R"({"armatures": [{"name": "many", "bones": [)" + bones + "]}]}");
  // The cap is spelled out in this text, so a change to kMaxBones has to be followed here.
  testing_support::expectErrorLog("holds more than 256 entries");
  testing_support::LogCapture log;
  EXPECT_FALSE(manager()->addArmatureFileInfo("armature/many.ExportJson"));
  EXPECT_TRUE(log.contains("holds more than 256 entries"));
  EXPECT_FALSE(manager()->hasArmatureData("many"));

  // A file larger than the cap is not read at all.
  std::string large = R"({"armatures": [{"name": "large", "bones": [{"name": "a"}]}]})";
  // Trailing spaces leave the JSON valid, so size is the only reason to refuse it: the text
  // exceeds the cap by the length of the JSON itself.
  large.append(engine::ArmatureFileReader::kMaxFileBytes, ' ');
  writeFile("armature/large.ExportJson", large);
  testing_support::expectErrorLog("is larger than");
  EXPECT_FALSE(manager()->addArmatureFileInfo("armature/large.ExportJson"));
  // The capture made for the first half is still open and holds the lines of both loads.
  EXPECT_TRUE(log.contains("is larger than"));
  EXPECT_FALSE(manager()->hasArmatureData("large"));
}

TEST_F(ArmatureDataManagerTest, ASecondLoadOfAFileReadsNothingAndALaterFileReplacesAName) {
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/soldier.ExportJson"));
  Armature* before = Armature::create("soldier");
  ASSERT_NE(before, nullptr);
  // This armature is not put into a scene, so the test keeps its own reference until the release()
  // at the end.
  before->retain();
  writeFile("armature/soldier2.ExportJson",
            R"({"armatures": [{"name": "soldier", "bones": [{"name": "only"}]}]})");
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/soldier2.ExportJson"));
  // The later file describes "soldier" with a single bone, and that description now answers to the
  // name.
  EXPECT_EQ(manager()->getArmatureData("soldier")->bones.size(), 1u);
  EXPECT_EQ(before->getBones().size(), 3u);  // made before: keeps its description
  // The first file counts as loaded, so this call succeeds without reading it, and the one-bone
  // soldier stays. Loading a file again therefore does not bring back a name that another file has
  // since replaced.
  EXPECT_TRUE(manager()->addArmatureFileInfo("armature/soldier.ExportJson"));
  EXPECT_EQ(manager()->getArmatureData("soldier")->bones.size(), 1u);
  before->release();
}

}  // namespace
