// The power-up popup read from the package: the power and place before and after (both
// variants), the share button and its card holding the close button, the tap outside, and the
// popup during a tutorial step.
#include "GameUI/Layer/Tips/UpZhanLiDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dao/RankDao.h"
#include "GameUI/Layer/Guide/GuideDialog.h"
#include "GameUI/Layer/Share/ShareUpPowerLayer.h"
#include "GameUI/Layer/Tips/PowerShareCard.h"
#include "Model/Data/Guide.h"
#include "Model/Data/Rank.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BuffHelper.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/support/RunningScene.h"
#include "engine/ui/Label.h"
#include "support/TestEnvironment.h"
#include "support/WritableProperties.h"

namespace {

// A point of the window outside the popup's panel.
const engine::Vec2 kOutside(10, 10);

// Makes a plain node for a card and keeps what it was opened with; `close` runs the card's
// close callback as the card's end would.
class RecordingShareCard : public PowerShareCard {
 public:
  // Registers itself on construction, so a test has to declare it before the share button is
  // pressed; the popup then gets this presenter instead of the real card.
  RecordingShareCard() { registerPresenter(this); }
  // Unregisters, so that no pointer to this local object is left behind for the next test.
  ~RecordingShareCard() override { registerPresenter(nullptr); }
  engine::Node* openCard(const std::string& lastPlace, const std::string& currentPlace,
                         std::function<void()> closed) override {
    // Noted before `makes` is looked at, so a refused opening is recorded as well.
    places.push_back(lastPlace + " -> " + currentPlace);
    if (!makes)
      return nullptr;
    closed_ = std::move(closed);
    card_ = engine::Node::create();
    return card_.get();
  }
  // Lets the card go first and then runs the callback, the order in which a real card ends.
  // Clearing the callback makes a second close do nothing.
  void close() {
    card_.reset();
    if (closed_)
      closed_();
    closed_ = nullptr;
  }
  std::vector<std::string> places;
  // Set to false to play a card that cannot be made: openCard then returns null and never runs or
  // keeps the callback.
  bool makes = true;

 private:
  // openCard hands out a plain pointer, so this reference is what keeps the node alive until
  // close().
  engine::RefPtr<engine::Node> card_;
  std::function<void()> closed_;
};

class UpZhanLiDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({"Resources"});
  }
  void TearDown() override {
    // The guide sits in a shared service and would otherwise still be set for whatever runs next
    // in this process.
    GuideService::getInstance()->setGuide(nullptr);
    RunningScene::TearDown();
  }

  // The tests pass 0 for the popup about power and the former health, such as 100, for the one
  // about health.
  UpZhanLiDialog* open(int previousHealth) {
    UpZhanLiDialog* popup = UpZhanLiDialog::createInstance(previousHealth);
    EXPECT_NE(popup, nullptr);
    if (popup) {
      // Held so that shown() and text() can still ask the popup after it has closed.
      popup_ = popup;
      show(popup);
      frame();
    }
    return popup;
  }
  // A missing label gives a text with the member's name in it, so a failed comparison tells which
  // one is absent.
  std::string text(const char* member) const {
    auto* label = dynamic_cast<engine::Label*>(popup_->getNodeFromMap(member));
    return label ? label->getString() : "<no label " + std::string(member) + ">";
  }
  engine::ControlButton* button(const char* member) const {
    return dynamic_cast<engine::ControlButton*>(popup_->getNodeFromMap(member));
  }
  void tap(const engine::Vec2& at) {
    director->getEventDispatcher()->dispatchTouchBegan(1, at);
    director->getEventDispatcher()->dispatchTouchEnded(1, at);
    frame();
  }
  bool shown() const { return popup_->getParent() != nullptr; }

  engine::RefPtr<UpZhanLiDialog> popup_;
};

// The ladder around the player: 8 opponents above the power the player has now, 3 more above
// the stored score the player had before, the rest at 0.
void placeThePlayer(int storedScore, int power) {
  DataBaseService* database = DataBaseService::getInstance();
  // Row 1 is left out because it is the player's; its score is set through the DAO below.
  ASSERT_TRUE(database->execSql("UPDATE Rank SET score = 0 WHERE id != 1", false, false, true));
  ASSERT_TRUE(database->execSql("UPDATE Rank SET score = ?1 WHERE id BETWEEN 2 AND 9",
                                std::vector<SqlValue>{std::int64_t{power + 1000}}, false, true));
  // Three rows at power - 50 lie between the old and the new score. With power - 100 stored, 8 + 3
  // rows are ahead and the place is 12; at the full power just the 8 are, and the place is 9.
  ASSERT_TRUE(database->execSql("UPDATE Rank SET score = ?1 WHERE id BETWEEN 10 AND 12",
                                std::vector<SqlValue>{std::int64_t{power - 50}}, false, true));
  Rank* me = RankDao::getInstance()->findMyRankInfo();
  ASSERT_NE(me, nullptr);
  me->setScore(storedScore);
  ASSERT_TRUE(database->saveOrUpdate(me, true, true));
}

TEST_F(UpZhanLiDialogTest, APowerRiseShowsThePowerAndThePlaceBeforeAndAfter) {
  const int power = PlayerService::getInstance()->getPower(false);
  placeThePlayer(power - 100, power);
  // Checks the starting place before the popup is made, since opening it raises the stored score.
  ASSERT_EQ(RankDao::getInstance()->findMyRank(), 12);

  ASSERT_NE(open(0), nullptr);

  const std::vector<std::string> shownTexts = {
      text("lastPowerLabel"), text("curPowerLabel"), text("upPowerLabel"), text("maxPowerLabel"),
      text("lastRankLabel"),  text("curRankLabel"),  text("upRankLabel")};
  // The figures for the rise end in a closing bracket, which is part of the label's text: 100 more
  // power reads "100)" and 12 to 9 reads "3)".
  const std::vector<std::string> expected = {std::to_string(power - 100),
                                             std::to_string(power),
                                             "100)",
                                             std::to_string(power),
                                             "12",
                                             "9",
                                             "3)"};
  EXPECT_EQ(shownTexts, expected);
  EXPECT_EQ(RankDao::getInstance()->findMyRankScore(), power) << "the row is raised and saved";
}

TEST_F(UpZhanLiDialogTest, AHealthRiseShowsTheHealthAndThePowerToo) {
  BuffHelper* buffs = UserSkinService::getInstance()->getBuffHelper();
  // Clears the buffs first, so that the health shown is exactly the 150 added next.
  buffs->deleteAllBuff();
  buffs->addBuff(UpZhanLiDialog::kHealthBuff, 150);
  // Read after the buffs are changed, so that the expected power is the one the popup will find.
  const int power = PlayerService::getInstance()->getPower(false);
  // The stored score already equals the power, so the rise in power is 0 and the place stays 9,
  // while the health goes from 100 to 150.
  placeThePlayer(power, power);

  ASSERT_NE(open(100), nullptr);

  EXPECT_EQ(text("lastHpLabel"), "100");
  EXPECT_EQ(text("curHpLabel"), "150");
  EXPECT_EQ(text("upHpLabel"), "50)");
  EXPECT_EQ(text("curPowerLabel"), std::to_string(power));
  EXPECT_EQ(text("upPowerLabel"), "0)");
  EXPECT_EQ(text("curRankLabel"), "9");
}

TEST_F(UpZhanLiDialogTest, WhileTheShareCardIsOpenTheCloseButtonDoesNothing) {
  RecordingShareCard cards;
  ASSERT_NE(open(0), nullptr);
  ASSERT_TRUE(button("shareControl")->isVisible());

  // The share button's handler, called directly. It passes the two places the popup shows, and the
  // close button stays blocked until the card's callback runs.
  popup_->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  ASSERT_EQ(cards.places,
            std::vector<std::string>{text("lastRankLabel") + " -> " + text("curRankLabel")});
  popup_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_TRUE(shown()) << "the card is open";

  cards.close();
  popup_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_FALSE(shown());
}

TEST_F(UpZhanLiDialogTest, WhenNoShareCardIsMadeTheCloseButtonStillWorks) {
  RecordingShareCard cards;
  cards.makes = false;
  ASSERT_NE(open(0), nullptr);

  popup_->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // Without a card no close callback will ever come, so the popup has to lift the guard itself or
  // it could not be closed.
  EXPECT_FALSE(popup_->isClickGuarded());
  popup_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_FALSE(shown());
}

TEST_F(UpZhanLiDialogTest, ShareOpensThePowerCardWithThePlacesAndItsEndFreesTheCloseButton) {
  // With no presenter registered the popup falls back on the real share card; one left over from
  // another test would make the search below fail.
  ASSERT_EQ(PowerShareCard::registered(), nullptr);
  ASSERT_NE(open(0), nullptr);

  popup_->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  ShareUpPowerLayer* shareCard = nullptr;
  // The card is looked for by type among the scene's children, as it is opened beside the popup
  // and not inside it.
  for (engine::Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<ShareUpPowerLayer*>(child))
      shareCard = found;
  }
  ASSERT_NE(shareCard, nullptr);
  int zOrder = 0;
  // The expected z-order is looked up under the card's overlay name, not written here as a number.
  ASSERT_TRUE(SceneManager::getInstance()->findZOrder(PowerShareCard::kOverlayName, zOrder));
  EXPECT_EQ(shareCard->getLocalZOrder(), zOrder);
  auto* before = dynamic_cast<engine::Label*>(shareCard->getNodeFromMap("rakingLabel1"));
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->getString(), text("lastRankLabel"));
  EXPECT_TRUE(popup_->isClickGuarded()) << "while the card is open";

  shareCard->removeFromParent();
  frame();  // the card is gone, and its close callback has run
  EXPECT_FALSE(popup_->isClickGuarded());
  popup_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_FALSE(shown());
}

TEST_F(UpZhanLiDialogTest, ATapOutsideThePanelClosesIt) {
  ASSERT_NE(open(0), nullptr);
  tap(engine::Vec2(400, 240));
  EXPECT_TRUE(shown()) << "a tap on the panel";

  tap(kOutside);
  EXPECT_FALSE(shown());
}

TEST_F(UpZhanLiDialogTest, DuringATutorialStepTheHandPointsAtCloseAndOnlyCloseCloses) {
  // Held by the test for its whole length, while the service is told to use it as the current
  // step.
  engine::RefPtr<Guide> guide = engine::makeRef<Guide>();
  GuideService::getInstance()->setGuide(guide.get());
  ASSERT_TRUE(GuideService::getInstance()->isGuiding(-1, -1));

  ASSERT_NE(open(0), nullptr);

  EXPECT_FALSE(button("shareControl")->isEnabled());
  engine::Node* close = button("closeControl");
  // The tutorial hand is added next to the close button, under the same parent, so it is searched
  // for there.
  EXPECT_NE(dynamic_cast<GuideDialog*>(close->getParent()->getChildByName(GuideDialog::kNodeName)),
            nullptr);
  tap(kOutside);
  EXPECT_TRUE(shown()) << "no tap outside closes it";
  popup_->onClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  EXPECT_FALSE(shown());
}

// Its own process: the properties are read once, after this file is written.
TEST(UpZhanLiDialogShareTest, ShowShareZeroHidesTheShareButton) {
  ASSERT_TRUE(testing_support::writeProperties("show_share=0\n"));
  // The writable folder comes first, so a file there is found before the package's file of the
  // same name.
  engine::FileUtils::getInstance()->setSearchPaths(
      {testing_support::writableDir() + "Resources", "Resources"});

  // This popup is never put on a scene, so the reference here is what keeps it alive. The share
  // button must be hidden as soon as the popup is made.
  engine::RefPtr<UpZhanLiDialog> popup = UpZhanLiDialog::createInstance(0);
  ASSERT_NE(popup, nullptr);
  auto* share = dynamic_cast<engine::ControlButton*>(popup->getNodeFromMap("shareControl"));
  ASSERT_NE(share, nullptr);
  EXPECT_FALSE(share->isVisible());
}

}  // namespace
