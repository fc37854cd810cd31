// The reward icon cell read from the package: the picture by goods kind (and what a re-fill
// leaves of the kind before), the count, the sign-in rows with their VIP badge, goods without
// their catalogue row, the press-and-hold details, and the sign-in highlight and stamp of this
// month's claims.
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Dao/EconomyTestSupport.h"
#include "GameUI/Layer/Tips/ItemDetails.h"
#include "GameUI/Presenter/ItemDetailsPresenter.h"
#include "Model/Config/LoginRewordsInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ScrollView.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace {

using Cell = EveryDayRewardCell;

// Each test starts from a freshly loaded cell that is already in the scene but has no goods. The
// tests fill it through its public calls and then read the result from the node tree, so the
// accessors below depend on the tags and names the cell gives its children.
class EveryDayRewardCellTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    cell = Cell::createInstance();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the cell
    // without checking it again.
    ASSERT_NE(cell, nullptr);
    show(cell.get());
    frame();
  }

  // icon() and figure() go through this node without a null check, so it has to exist from loading
  // on, whatever the cell shows.
  engine::Node* background() const { return cell->getChildByTag(Cell::kBackgroundTag); }
  engine::Node* icon() const { return background()->getChildByName(Cell::kIconName); }
  // Null while no wingman is shown. What stands here can be the animated wingman or a plain sprite
  // in its place, so the tests cast it to tell the two apart.
  engine::Node* figure() const { return background()->getChildByName(Cell::kWingmanName); }
  engine::Node* member(const char* name) const { return cell->getNodeFromMap(name); }
  // A name missing from the screen file counts as not shown, so a false result alone does not
  // prove that the node exists. The loading test below checks the names themselves.
  bool shown(const char* name) const { return member(name) && member(name)->isVisible(); }
  std::string count() const {
    return dynamic_cast<engine::Label*>(member("numberLabel"))->getString();
  }
  // Reads whether the particle system is emitting, not whether it is visible: a stopped sparkle
  // stays a visible node, as the loading test shows.
  bool sparkles() const {
    return dynamic_cast<engine::ParticleSystemQuad*>(member("particleFX"))->isActive();
  }
  engine::Node* highlight() const { return cell->getChildByTag(Cell::kHighlightTag); }
  // False both when the highlight node was never made and when it exists but its tagged action has
  // stopped. Tests that need the first case compare highlight() with null instead.
  bool highlightRuns() const {
    return highlight() && highlight()->getActionByTag(Cell::kHighlightActionTag);
  }
  // Looks the row up by its id. The cast is unchecked and relies on CLAZZ naming the same type;
  // callers assert the result before they use it.
  static LoginRewordsInfo* signInRow(int id) {
    return static_cast<LoginRewordsInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
        LoginRewordsInfo::CLAZZ, "id", id, nullptr, true));
  }

  // This reference keeps the cell alive while a test takes it out of the scene and puts it under
  // another parent.
  engine::RefPtr<Cell> cell;
};

TEST_F(EveryDayRewardCellTest, AfterLoadingTheBadgeIsHiddenAndTheSparkleStopped) {
  // Later tests cast these members and use them without a check, so a renamed or dropped one is
  // best caught here.
  for (const char* name : {"numberLabel", "vipLabel", "outSprite", "receiveSprite", "weaponNode1",
                           "weaponNode2", "weaponNode3", "clickControl", "particleFX"}) {
    EXPECT_NE(member(name), nullptr) << name;
  }
  EXPECT_FALSE(shown("vipLabel"));
  EXPECT_TRUE(dynamic_cast<engine::Label*>(member("numberLabel"))->isOutlineEnabled());
  auto* sparkle = dynamic_cast<engine::ParticleSystemQuad*>(member("particleFX"));
  EXPECT_FALSE(sparkle->isActive());
  EXPECT_TRUE(sparkle->isVisible());
  EXPECT_EQ(sparkle->getPositionType(), engine::ParticleSystemQuad::PositionType::GROUPED);
  // If the button swallowed its touches, a drag that starts on the cell could not also move a
  // scroll view around it.
  EXPECT_FALSE(dynamic_cast<engine::ControlButton*>(member("clickControl"))->isSwallowTouches());
}

// One fill of the cell and what must be seen after it.
struct PictureCase {
  const char* what;
  const char* picture;
  int goodsId;
  // Which place shows the goods: "icon", "weaponNode1" to "weaponNode3" or "figure".
  std::string place;
  bool sparkles;
  float scale;
  // The picture shown: the goods picture, or a weapon's own frame.
  const char* shows;
};

TEST_F(EveryDayRewardCellTest, EachKindOfGoodsShowsOnItsOwnPlace) {
  // The boxes are the ids 810 to 813, drawn at 0.45; 809 and 814 sit just outside both ends and
  // keep scale 1. For weapons the frame name comes out of the picture name: qiang_10 becomes
  // wuqi_qiang_10_1.png with a trailing _1, while the knife jinzhan_210 becomes
  // wuqi_jinzhan_210.png without one.
  const PictureCase cases[] = {
      {"a stone", "ui/props/stone_0.png", 501, "icon", false, 1.0f, "ui/props/stone_0.png"},
      {"the first box", "ui/treasure/box_1.png", 810, "icon", false, 0.45f,
       "ui/treasure/box_1.png"},
      {"the last box", "ui/treasure/box_4.png", 813, "icon", false, 0.45f, "ui/treasure/box_4.png"},
      {"below the boxes", "ui/props/lucky.png", 809, "icon", false, 1.0f, "ui/props/lucky.png"},
      {"above the boxes", "ui/props/lucky.png", 814, "icon", false, 1.0f, "ui/props/lucky.png"},
      {"a gun", "ui/weapon/qiang_10.png", 10, "weaponNode1", true, 1.0f, "wuqi_qiang_10_1.png"},
      {"a special knife", "ui/weapon/jinzhan_251.png", 251, "weaponNode2", true, 1.0f,
       "wuqi_jinzhan_251.png"},
      {"a knife", "ui/weapon/jinzhan_210.png", 210, "weaponNode3", true, 1.0f,
       "wuqi_jinzhan_210.png"},
  };
  // One cell runs through all cases without being reset, so the order tests the refill too: the
  // lucky goods after the last box must be back at scale 1, and each knife must have hidden the
  // weapon node used before it.
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.what);
    cell->initCell(c.picture, "GOODS_GOLD", "GOODS_GOLD", 3, 1, c.goodsId);
    EXPECT_EQ(cell->getItemId(), c.goodsId);
    // The icon is read without a null check because it stays in the tree, merely hidden, while a
    // weapon is shown.
    EXPECT_EQ(icon()->isVisible(), c.place == "icon");
    for (const char* node : {"weaponNode1", "weaponNode2", "weaponNode3"})
      EXPECT_EQ(shown(node), c.place == node) << node;
    EXPECT_EQ(figure() != nullptr, c.place == "figure");
    EXPECT_EQ(sparkles(), c.sparkles);
    // The icon and the figure are the picture nodes themselves, but a weapon node is only a
    // holder, so its first child is the sprite to measure.
    engine::Node* place = c.place == "icon"     ? icon()
                          : c.place == "figure" ? figure()
                                                : member(c.place.c_str())->getChildren().front();
    EXPECT_FLOAT_EQ(place->getScaleX(), c.scale);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(place)->getResourceName(), c.shows);
  }
}

// Wingman 331 is configured at scale 90: its figure at 0.8 of it.
TEST_F(EveryDayRewardCellTest, AWingmanShowsAsItselfIdlingUntilTheCellIsRefilled) {
  // The scale expected below is 90 / 100 * 0.8 = 0.72.
  cell->initCell("ui/wingman/lj_331.png", "WINGMAN_331", "WINGMAN_331_DESC", 3, 1, 331);

  auto* wingman = dynamic_cast<WingmanBase*>(figure());
  ASSERT_NE(wingman, nullptr);
  EXPECT_FLOAT_EQ(wingman->getScaleX(), 0.72f);
  EXPECT_EQ(wingman->getPosition(),
            engine::Vec2(cell->getContentSize().width / 2, cell->getContentSize().height / 2));
  ASSERT_NE(wingman->getMain(), nullptr);
  EXPECT_EQ(wingman->getMain()->getAnimation()->getCurrentMovementID(), "wait_3");
  // Either state is accepted here, no icon node at all or a hidden one, since both leave the
  // wingman alone in the cell.
  EXPECT_FALSE(icon() && icon()->isVisible());
  for (const char* node : {"weaponNode1", "weaponNode2", "weaponNode3"})
    EXPECT_FALSE(shown(node)) << node;
  EXPECT_FALSE(sparkles());

  // Refilled, the cell lets the wingman go: only this test still holds it.
  const engine::RefPtr<WingmanBase> held(wingman);
  cell->initCell("ui/props/stone_0.png", "GOODS_STONE_1", "GOODS_STONE_1", 3, 1, 501);
  // The frame lets references that are dropped at the end of a frame go before the count is read.
  // A count above one would mean that the cell still holds the old wingman.
  frame();
  EXPECT_EQ(figure(), nullptr);
  EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(EveryDayRewardCellTest, AWingmanThatCannotBeMadeShowsItsGoodsPicture) {
  // The row stays in place and just names an armature that does not exist, so this reaches the
  // failed load and not the case of a missing row. The error must be announced before initCell
  // triggers it.
  economy_test::runConfig("UPDATE WingmanInfo SET resourceName = 'no_such_wingman' WHERE id = 331");
  testing_support::expectErrorLog("armature/wingman/no_such_wingman.ExportJson not found");
  testing_support::LogCapture log;

  cell->initCell("ui/wingman/lj_331.png", "WINGMAN_331", "WINGMAN_331_DESC", 3, 1, 331);

  // The replacement hangs under the same name and at the same 0.72 as the wingman would, so a
  // refill finds and removes it in the same way.
  auto* picture = dynamic_cast<engine::Sprite*>(figure());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getResourceName(), "ui/wingman/lj_331.png");
  EXPECT_FLOAT_EQ(picture->getScaleX(), 0.72f);
  EXPECT_TRUE(log.contains("wingman 331 cannot be made"));
}

TEST_F(EveryDayRewardCellTest, ARefillLeavesNothingOfTheKindBefore) {
  // The kinds follow each other on one cell: wingman, gun, another gun, stone. Guns 10 and 110
  // share weaponNode1, so a fill that only added its sprite would leave two children there, with
  // the old gun still drawn.
  cell->initCell("ui/wingman/lj_331.png", "WINGMAN_331", "WINGMAN_331_DESC", 3, 1, 331);
  ASSERT_NE(figure(), nullptr);
  cell->initCell("ui/weapon/qiang_10.png", "GUN_10", "GUN_10_DESC", 1, 1, 10);
  EXPECT_EQ(figure(), nullptr);
  EXPECT_EQ(member("weaponNode1")->getChildrenCount(), 1u);
  cell->initCell("ui/weapon/qiang_110.png", "GUN_110", "GUN_110_DESC", 2, 1, 110);
  EXPECT_EQ(member("weaponNode1")->getChildrenCount(), 1u) << "the gun before is taken off";
  cell->initCell("ui/props/stone_0.png", "GOODS_STONE_1", "GOODS_STONE_1", 3, 1, 501);
  EXPECT_FALSE(shown("weaponNode1"));
  EXPECT_TRUE(icon()->isVisible());
  EXPECT_FALSE(sparkles());
}

TEST_F(EveryDayRewardCellTest, TheCountShowsFromTwoAndTheFrameFollowsTheQuality) {
  // Two is the first count written out; 0 and 1 both give an empty label, so a single item carries
  // no number.
  const struct {
    int count;
    const char* text;
  } cases[] = {{0, ""}, {1, ""}, {2, "x2"}, {250, "x250"}};
  for (const auto& c : cases) {
    cell->initCell("ui/props/stone_0.png", "GOODS_STONE_1", "GOODS_STONE_1", 4, c.count, 501);
    EXPECT_EQ(count(), c.text) << c.count;
  }
  // Each fill above passed quality 4, so one check after the loop is enough: the number becomes
  // the end of the frame's file name.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(member("outSprite"))->getResourceName(),
            "ui/huodong/huodong_wupinkuang_4.png");
  EXPECT_EQ(cell->getQuality(), 4);
}

TEST_F(EveryDayRewardCellTest, TheGoodsTextsAreKeptTranslatedForTheDetails) {
  // This form takes just a goods id and a count; the picture, the texts and the quality have to
  // come from the catalogue row.
  cell->initCellOfOnline(2, 30);
  EXPECT_EQ(cell->getPicture(), "ui/common/icon_diamond.png");
  // Comparing with the key instead of a fixed text keeps the test independent of the language in
  // use: the name must be neither the raw key nor empty.
  EXPECT_NE(cell->getNameText(), "GOODS_DIAMOND");
  EXPECT_FALSE(cell->getNameText().empty());
  EXPECT_EQ(count(), "x30");
}

TEST_F(EveryDayRewardCellTest, SignInRowsShowTheirCountAndTheirVipBadge) {
  // Row 12 has to stay last, because the check after the loop expects its goods, 501, to be still
  // in the cell.
  const struct {
    int row;
    const char* count;
    int vipLevel;
    const char* badge;
    bool sparkles;
  } cases[] = {{9, "x3", 0, nullptr, false},  // three grenades, no VIP doubling
               {14, "x60", 3, "VIP3", false},
               {15, "", 0, nullptr, false},     // one box
               {12, "x6", 0, nullptr, false}};  // stones are items: no sparkle
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    LoginRewordsInfo* row = signInRow(c.row);
    ASSERT_NE(row, nullptr);
    cell->initCell(row);
    EXPECT_EQ(cell->getItemId(), row->getGoodsId());
    EXPECT_EQ(count(), c.count);
    EXPECT_EQ(shown("vipLabel"), c.badge != nullptr);
    if (c.badge) {
      auto* text = dynamic_cast<engine::Label*>(member("vipLabel")->getChildByTag(1));
      ASSERT_NE(text, nullptr);
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // text begins with the badge and leaves the rest of the translation free.
      EXPECT_EQ(text->getString().rfind(c.badge, 0), 0u) << text->getString();
      // A percent sign left in the text would be a format placeholder that never got its number.
      EXPECT_EQ(text->getString().find('%'), std::string::npos) << "the level is filled in";
      EXPECT_EQ(cell->getVipLevel(), c.vipLevel);
    }
    EXPECT_EQ(sparkles(), c.sparkles);
  }
  // The cast gives the null pointer the row type, so the call goes to the sign-in form. That form
  // must return before it clears anything.
  cell->initCell(static_cast<const LoginRewordsInfo*>(nullptr));
  EXPECT_EQ(cell->getItemId(), 501) << "no row changes nothing";

  // A weapon as the day's reward (the rifle, goods type 4) sparkles.
  economy_test::runConfig("UPDATE LoginRewordsInfo SET gid = 10 WHERE id = 13");
  // Fetched after the update, so that the row carries the new goods id 10.
  LoginRewordsInfo* rifle = signInRow(13);
  ASSERT_NE(rifle, nullptr);
  cell->initCell(rifle);
  EXPECT_EQ(cell->getItemId(), 10);
  EXPECT_TRUE(sparkles());
}

// A goods id can come from data; one the catalogue has no row for (or a wingman without its
// row) leaves the cell empty instead of reading a record that is not there.
TEST_F(EveryDayRewardCellTest, AGoodsWithoutItsRowShowsNothingAndIsNamedInAWarning) {
  // Built by hand because its goods id must match no catalogue row. The count and the VIP level
  // are set on purpose: a cell that went on after the failed lookup would show the badge, which
  // the loop below checks.
  const engine::RefPtr<LoginRewordsInfo> signIn = engine::makeRef<LoginRewordsInfo>();
  signIn->setGoodsId(99999);
  signIn->setCount(3);
  signIn->setVipLvL(2);
  // Three ways into the cell that each meet a missing row: by goods id, by sign-in row and by the
  // full form. The last one passes its picture and texts itself, so there it is the wingman's own
  // row that is missing.
  const struct {
    const char* what;
    std::function<void()> fill;
    const char* warning;
  } cases[] = {
      {"a goods id", [this] { cell->initCellOfOnline(99999, 5); },
       "the reward icon cell: goods 99999 has no catalogue row"},
      {"a sign-in row", [this, &signIn] { cell->initCell(signIn.get()); },
       "the reward icon cell: goods 99999 has no catalogue row"},
      {"a wingman", [this] { cell->initCell("ui/wingman/lj_399.png", "W", "W", 3, 4, 399); },
       "the reward icon cell: wingman 399 has no WingmanInfo row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A gun shown before, sparkling, with its count.
    cell->initCell("ui/weapon/qiang_10.png", "GUN_10", "GUN_10_DESC", 1, 2, 10);
    // Started after the gun is filled in, so the warning found can come only from the fill under
    // test.
    testing_support::LogCapture log;
    c.fill();
    EXPECT_TRUE(log.contains(c.warning));
    for (const char* node : {"weaponNode1", "weaponNode2", "weaponNode3", "vipLabel"})
      EXPECT_FALSE(shown(node)) << node;
    EXPECT_TRUE(icon() == nullptr || !icon()->isVisible());
    EXPECT_EQ(figure(), nullptr);
    EXPECT_FALSE(sparkles());
  }
  // A goods without its row leaves no texts for the details either.
  cell->initCellOfOnline(99999, 5);
  // Zero and empty texts mark the cell as holding no goods; the gun's values from the loop above
  // must not survive here.
  EXPECT_EQ(cell->getItemId(), 0);
  EXPECT_EQ(count(), "");
  EXPECT_EQ(cell->getPicture(), "");
  EXPECT_EQ(cell->getNameText(), "");
  EXPECT_EQ(cell->getQuality(), 0);
}

TEST_F(EveryDayRewardCellTest, InAScrollViewTheButtonTakesTouchesOnlyInsideTheViewsBox) {
  // A 300 x 100 view at (100, 100); the 96 x 96 cell at the top of its container sticks out
  // of the view's box by half.
  engine::ScrollView* view = show(engine::ScrollView::create(engine::Size(300, 100)));
  view->setPosition(100, 100);
  view->setContainerSize(engine::Size(300, 400));
  // SetUp already put the cell into the scene, and a node can have just one parent at a time.
  cell->removeFromParent();
  // With the container at offset 0 the cell covers y 152 to 248 on the screen, while the view's
  // box ends at y 200. The touch at y 230 is therefore on the cell but outside the view, and the
  // one at y 180 is inside both.
  cell->setPosition(50, 52);
  view->getContainer()->addChild(cell.get());
  // From here on the cell knows the view whose box limits its button.
  cell->setScrollView(view);
  frame();
  auto* button = dynamic_cast<engine::ControlButton*>(member("clickControl"));
  engine::EventDispatcher* input = director->getEventDispatcher();

  input->dispatchTouchBegan(1, engine::Vec2(200, 230));  // on the cell, above the view
  EXPECT_FALSE(button->isHighlighted());
  input->dispatchTouchEnded(1, engine::Vec2(200, 230));
  input->dispatchTouchBegan(2, engine::Vec2(200, 180));  // on the cell, inside the view
  EXPECT_TRUE(button->isHighlighted());
  input->dispatchTouchMoved(2, engine::Vec2(200, 160));
  input->dispatchTouchEnded(2, engine::Vec2(200, 160));
  // The finger went from y 180 to y 160, which gives the offset of -20. The button was pressed by
  // the same touch, so pressing and dragging do not exclude each other.
  EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, -20)) << "the drag reaches the view";
}

TEST_F(EveryDayRewardCellTest, PressingShowsTheGoodsDetailsAndEveryWayOfLettingGoHidesThem) {
  // The service opens the details through this presenter. It is taken out again at the end because
  // the service is shared and lives on after the test.
  UiService::getInstance()->setDetailsPresenter(ItemDetailsPresenter::getInstance());
  cell->initCell("ui/common/icon_diamond.png", "Diamonds", "Diamonds_desc", 2, 60, 2);
  // The cell now covers x 300 to 396 and y 100 to 196, so onCell is its centre and offCell lies
  // well outside.
  cell->setPosition(300, 100);
  // Looked up anew at each call, since the panel may not exist before the first press; panelShown
  // counts a missing panel as hidden.
  auto panel = [this]() -> ItemDetails* {
    return dynamic_cast<ItemDetails*>(scene->getChildByTag(UiService::kDetailsTag));
  };
  auto panelShown = [&panel] { return panel() && panel()->isVisible(); };
  engine::EventDispatcher* input = director->getEventDispatcher();
  const engine::Vec2 onCell(348, 148);
  const engine::Vec2 offCell(500, 400);
  struct Step {
    const char* what;
    void (engine::EventDispatcher::*touch)(int, const engine::Vec2&);
    bool onTheCell;
    bool shown;
  };
  // One continued story with a single finger id, so each step starts from the state the one before
  // left. Dragging back on brings the panel up again without a new press, and a finger lifted
  // outside must leave it hidden.
  const Step steps[] = {
      {"a finger comes down", &engine::EventDispatcher::dispatchTouchBegan, true, true},
      {"lifted on the cell", &engine::EventDispatcher::dispatchTouchEnded, true, false},
      {"down again", &engine::EventDispatcher::dispatchTouchBegan, true, true},
      {"dragged off", &engine::EventDispatcher::dispatchTouchMoved, false, false},
      {"dragged back", &engine::EventDispatcher::dispatchTouchMoved, true, true},
      {"dragged off again", &engine::EventDispatcher::dispatchTouchMoved, false, false},
      {"lifted off the cell", &engine::EventDispatcher::dispatchTouchEnded, false, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (input->*step.touch)(1, step.onTheCell ? onCell : offCell);
    EXPECT_EQ(panelShown(), step.shown);
  }
  // Letting go hides the panel but leaves it in the scene, so its contents can still be read here.
  ASSERT_NE(panel(), nullptr);
  auto* icon = dynamic_cast<EveryDayRewardCell*>(panel()->getNodeFromMap("iconCCB"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getItemId(), 2) << "the panel shows the pressed goods";
  EXPECT_EQ(icon->getQuality(), 2);
  auto* name = dynamic_cast<engine::Label*>(panel()->getNodeFromMap("nameLabel"));
  EXPECT_EQ(name->getString(), cell->getNameText());
  // Above the cell's top centre (348, 196), opening to the right in the left half.
  EXPECT_EQ(panel()->getPosition(), engine::Vec2(348, 196));
  UiService::getInstance()->setDetailsPresenter(nullptr);
}

// Sets today to noon on 15 March 2026, so whether today is claimed depends just on the day written
// into the claim rows.
class EveryDayRewardCellSignInTest : public EveryDayRewardCellTest {
 protected:
  void SetUp() override {
    EveryDayRewardCellTest::SetUp();
    GameClock::setFixedMillis(testing_support::localSeconds(2026, 3, 15, 12) * 1000);
  }
  // Claims of this month on the days given.
  static void claimed(int days, int onDay) {
    // The number of rows is how many claims the month has, and onDay decides whether today is
    // among them: day 15 is today, day 1 leaves today open.
    for (int i = 0; i < days; ++i) {
      ASSERT_TRUE(DataBaseService::getInstance()->execSql(
          "INSERT INTO PlayerLoginRewords (loginInfoId, year, month, day, gType) VALUES (" +
              std::to_string(i + 1) + ", 2026, 3, " + std::to_string(onDay) + ", 0)",
          false, false, false));
    }
  }

  // A member is constructed before SetUp runs, so the zone is already in force when the local time
  // there is computed.
  testing_support::ScopedTimeZone zone{"UTC0"};
};

TEST_F(EveryDayRewardCellSignInTest, NothingClaimedAndTodayOpenPlaysTheHighlight) {
  cell->refreshUI();
  EXPECT_TRUE(highlightRuns());
  EXPECT_FALSE(shown("receiveSprite"));
  frames(30);
  EXPECT_TRUE(highlightRuns()) << "it loops";
}

TEST_F(EveryDayRewardCellSignInTest, TodayClaimedShowsTheStampWithoutHighlight) {
  claimed(5, 15);
  // All three calls are made because none of them may start the highlight once today is claimed;
  // the node must not even be created.
  cell->initAnimation();
  cell->playAnima();
  cell->refreshUI();
  EXPECT_TRUE(shown("receiveSprite"));
  EXPECT_EQ(highlight(), nullptr);
}

TEST_F(EveryDayRewardCellSignInTest, PastTheThirtiethClaimNoHighlightStarts) {
  // The claims lie on day 1, so today is still open and the number of claims alone has to hold the
  // highlight back.
  claimed(31, 1);
  cell->refreshUI();
  EXPECT_TRUE(shown("receiveSprite"));
  EXPECT_EQ(highlight(), nullptr);
}

TEST_F(EveryDayRewardCellSignInTest, AStampedCellStillHighlightsWhileTodayIsOpen) {
  // The stamp and the highlight are decided apart: four earlier claims stamp this cell, and the
  // open day still plays the highlight.
  claimed(4, 1);
  cell->refreshUI();
  EXPECT_TRUE(shown("receiveSprite"));
  EXPECT_TRUE(highlightRuns());
}

TEST_F(EveryDayRewardCellSignInTest, TheHighlightResumesWhenTheCellEntersAgain) {
  cell->refreshUI();
  ASSERT_TRUE(highlightRuns());
  cell->removeFromParent();
  EXPECT_FALSE(highlightRuns()) << "leaving the scene stops its actions";
  // Entering the scene has to restart the highlight by itself, as refreshUI is not called again.
  show(cell.get());
  EXPECT_TRUE(highlightRuns());
  // Calling this while the highlight runs must not add a second action beside the first.
  cell->playAnima();
  EXPECT_EQ(highlight()->getNumberOfRunningActions(), 1u) << "a running highlight is kept";
}

}  // namespace
