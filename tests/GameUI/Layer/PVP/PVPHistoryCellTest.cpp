// A PVP record row read from the package: what each form of a fight shows (attack or defence,
// won, lost or held, the revenge state), a negative change without its sign, and a reused row
// whose unknown revenge state keeps the previous revenge look, every form under every revenge
// state; a revenge hands the battle an opponent of the record's power and skin (and no ladder
// row) and pushes the PVP preparation screen without using a challenge.
#include "GameUI/Layer/PVP/PVPHistoryCell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Dao/DictionaryDao.h"
#include "GameUI/Layer/Battle/ReadyLayer.h"
#include "Model/Data/PVPDataObj.h"
#include "Service/Game/GameService.h"
#include "Service/Language/LanguageService.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "tests/engine/screenfile/ScreenFileFixture.h"

namespace {

class PVPHistoryCellTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(2);
    cell = PVPHistoryCell::createInstance();
    ASSERT_NE(cell.get(), nullptr);
  }
  void show(int rankChange, int isAttack, int revengeStatus) {
    record = engine::makeRef<PVPRecord>();
    record->setName("Quill");
    record->setPower(2100);
    record->setRankChange(rankChange);
    record->setIsAttack(isAttack);
    record->setRevengeStatus(revengeStatus);
    cell->initWithData(record.get());
  }
  bool shown(const char* member) const { return cell->getNodeFromMap(member)->isVisible(); }
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(cell->getNodeFromMap(member));
    return label ? label->getString() : "<none>";
  }

  engine::RefPtr<PVPHistoryCell> cell;
  engine::RefPtr<PVPRecord> record;
};

TEST_F(PVPHistoryCellTest, EachFormOfAFightShowsItsState) {
  struct Case {
    const char* name;
    int rankChange;
    int isAttack;
    int revengeStatus;
    const char* state;
    const char* change;
    bool arrow;
    bool revenge;
    bool result;
  };
  const Case cases[] = {
      {"won attack", 12, 1, 0, "Attack", "12", true, false, false},
      {"lost attack", 0, 1, 0, "Attack", "", false, false, false},
      {"attack never avenged", 5, 1, -1, "Attack", "5", true, false, false},
      {"lost defence, revenge open", -7, 0, 0, "Defence", "7", true, true, false},
      {"held defence", 0, 0, 0, "Defence", "", false, false, false},
      {"revenge started", -3, 0, -1, "Defence", "3", true, false, true},
      {"revenge won", -3, 0, 1, "Defence", "3", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show(c.rankChange, c.isAttack, c.revengeStatus);
    EXPECT_EQ(text("nameLabel"), "Quill");
    EXPECT_EQ(text("powerLabel"), "2100");
    EXPECT_EQ(text("stateLabel"), c.state);
    EXPECT_EQ(text("rankingLabel"), c.change);
    EXPECT_EQ(shown("arrowSprite"), c.arrow);
    EXPECT_EQ(shown("revengeControl"), c.revenge);
    EXPECT_EQ(shown("resultSprite"), c.result);
  }
}

// Every form of a fight under every revenge state: an attack never offers a revenge, a lost
// defence offers it while no revenge was tried, and an unknown state keeps the revenge look
// the row had (here the look of the same fight with state 0, shown first).
TEST_F(PVPHistoryCellTest, EveryFightUnderEveryRevengeState) {
  struct Fight {
    const char* name;
    int rankChange;
    int isAttack;
  };
  const Fight fights[] = {
      {"won attack", 9, 1}, {"lost attack", 0, 1}, {"lost defence", -6, 0}, {"held defence", 0, 0}};
  for (const Fight& fight : fights) {
    for (int status : {-1, 0, 1, 7}) {
      SCOPED_TRACE(std::string(fight.name) + ", revenge state " + std::to_string(status));
      show(fight.rankChange, fight.isAttack, 0);
      const bool openRevenge = shown("revengeControl");
      show(fight.rankChange, fight.isAttack, status);
      const bool defence = fight.isAttack == 0;
      const bool tried = defence && (status == -1 || status == 1);
      const bool revenge = status == 7 ? openRevenge : defence && status == 0 && fight.rankChange;
      EXPECT_EQ(shown("revengeControl"), revenge);
      EXPECT_EQ(shown("resultSprite"), tried);
      EXPECT_EQ(text("rankingLabel"),
                fight.rankChange ? std::to_string(std::abs(fight.rankChange)) : "");
      EXPECT_EQ(shown("arrowSprite"), fight.rankChange != 0);
    }
  }
}

TEST_F(PVPHistoryCellTest, AnUnknownRevengeStateKeepsThePreviousLook) {
  show(-4, 0, 0);
  ASSERT_TRUE(shown("revengeControl"));
  show(-2, 0, 7);
  EXPECT_EQ(cell->getRecord(), record.get()) << "the new record replaces the old";
  EXPECT_EQ(text("rankingLabel"), "2");
  EXPECT_TRUE(shown("revengeControl"));
  EXPECT_FALSE(shown("resultSprite"));
}

TEST_F(PVPHistoryCellTest, ARevengeFightsTheRecordsOpponentFromThePreparationScreen) {
  show(-7, 0, 0);
  record->setSkinId(1120);
  cell->onRevenge(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  const PVPDataObj* opponent = GameService::getInstance()->getPvpData();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(opponent->getRevengeInfo(), record.get());
  EXPECT_EQ(opponent->getSkinId(), 1120);
  EXPECT_EQ(opponent->getRank(), 0);
  EXPECT_EQ(opponent->getRankInfo(), nullptr) << "a revenge stands for no ladder row";
  auto* ready = dynamic_cast<ReadyLayer*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->getLayerType(), READYLAYER_PVP);
  EXPECT_EQ(DictionaryDao::getInstance()->findIntValue("pvp_change_num"), 0)
      << "a revenge uses no challenge";
  GameService::getInstance()->setPvpData(nullptr);
}

}  // namespace
