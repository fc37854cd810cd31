// The developer's label of the lobby ("debug_openMap"): absent without the property; "one" opens
// the first chapter in both modes, "all" ten chapters and every area, each replacing the stage
// rows the save had.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Main/LobbyScene.h"
#include "GameUI/Layer/Main/MainLayer.h"
#include "Service/DataBase/DataBaseService.h"
#include "Util/MultiColorLabel.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// Drives the lobby's label with simulated touches and reads the outcome back from the save
// database. The fixture finds the label among the lobby's children, taps one of its text runs and
// counts rows of PlayerCross. The parameterised test runs these in a fixed order: property
// written, lobby opened, run tapped, rows and switches read. The skin switch is not in this list
// because both runs set it to 1, while these four depend on the run tapped.
const char* const kAreaSwitches[] = {"isWingmanOpen", "isEndlessOpen", "isPvpOpen", "isBoxOpen"};

class MainLayerOpenMapLabelTest : public lobby_test::LobbyScene {
 protected:
  // Searches the lobby's direct children by type and gives the first match; null means no label,
  // which the absence test expects.
  MultiColorLabel* label() const {
    for (engine::Node* child : lobby_->getChildren()) {
      if (auto* found = dynamic_cast<MultiColorLabel*>(child))
        return found;
    }
    return nullptr;
  }
  // Taps the run whose text holds the word.
  void tapRun(const std::string& word) {
    MultiColorLabel* box = label();
    ASSERT_NE(box, nullptr);
    for (engine::Node* child : box->getTextLayer()->getChildren()) {
      auto* run = dynamic_cast<engine::Label*>(child);
      if (!run || run->getString().find(word) == std::string::npos)
        continue;
      // The box is in the coordinates of the run's parent, so the parent converts its centre. A
      // box at (10, 20) sized 40 by 10 has its centre at (30, 25) before the conversion.
      const engine::Rect area = run->getBoundingBox();
      const engine::Vec2 centre = run->getParent()->convertToWorldSpace(
          engine::Vec2(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2));
      engine::EventDispatcher* touches = director->getEventDispatcher();
      touches->dispatchTouchBegan(0, centre);
      touches->dispatchTouchEnded(0, centre);
      frame();
      return;
    }
    // A fatal failure leaves only this helper, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    FAIL() << "no run reads " << word;
  }
  // The opened rows of the map of the chapter: one star, stage 1, not shared.
  static int openedRows(int chapter, int map) {
    // A result of 1 means exactly one such row: a duplicate would give 2, and a row with another
    // star count 0.
    return DataBaseService::getInstance()->findByAggregate(
        "SELECT count(*) FROM PlayerCross WHERE bcrossId = ?1 AND mcrossId = ?2 AND scrossId = 1 "
        "AND starCount = 1 AND isShare = 0",
        {std::int64_t{chapter}, std::int64_t{map}}, false, false);
  }
  static int value(const char* key) { return DictionaryDao::getInstance()->findIntValue(key); }
};

TEST_F(MainLayerOpenMapLabelTest, IsAbsentWithoutTheProperty) {
  ASSERT_NO_FATAL_FAILURE(openLobby());
  EXPECT_EQ(label(), nullptr);
}

struct OpenCase {
  const char* name;
  const char* word;
  int chapters;
  bool areasOpen;
};

void PrintTo(const OpenCase& c, std::ostream* out) {
  *out << c.name;
}

class MainLayerOpenMapClickTest : public MainLayerOpenMapLabelTest,
                                  public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MainLayerOpenMapClickTest, ReplacesTheStagesWithTheChapters) {
  const OpenCase& c = GetParam();
  ASSERT_TRUE(testing_support::writeProperties("debug_openMap=1\n"));
  // Without this check for zero, a 1 after the tap would not show that the tap had set it.
  for (const char* key : kAreaSwitches) ASSERT_EQ(value(key), 0) << key << " on a new save";
  ASSERT_NO_FATAL_FAILURE(openLobby());
  ASSERT_NO_FATAL_FAILURE(tapRun(c.word));

  const int total = DataBaseService::getInstance()->findByAggregate(
      "SELECT count(*) FROM PlayerCross", false, false);
  // "One" gives 1 * 10 = 10 rows and "all" 10 * 10 = 100, so a stage row left from the save breaks
  // the total.
  EXPECT_EQ(total, c.chapters * 10) << "five maps in each mode per chapter, nothing else";
  // Only the last chapter is checked map by map: 1 and 2001 for "one", 10 and 2010 for "all".
  for (int map = 1; map <= 5; ++map) {
    EXPECT_EQ(openedRows(c.chapters, map), 1) << "map " << map;
    EXPECT_EQ(openedRows(c.chapters + 2000, map), 1) << "hell map " << map;
  }
  EXPECT_EQ(value("isSkinOpen"), 1);
  for (const char* key : kAreaSwitches) EXPECT_EQ(value(key), c.areasOpen ? 1 : 0) << key;
}

INSTANTIATE_TEST_SUITE_P(Clicks, MainLayerOpenMapClickTest,
                         ::testing::Values(OpenCase{"One", "one", 1, false},
                                           OpenCase{"All", "all", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
