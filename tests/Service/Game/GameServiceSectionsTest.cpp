// The battle's moves between map sections, through the real battle screens read from the
// package: the cover a new section slides in under, what runs when it is uncovered (the
// portal banner, the trial-gun offer, the developer switch of the endless mode, the tutorial
// step), what a section change carries, and the developer reload of the section in play.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "Dao/PlayerAchievementDao.h"
#include "GameUI/Layer/Battle/GameLayer.h"
#include "GameUI/Layer/Tips/EnterStageTipsDialog.h"
#include "GameUI/Presenter/BattleScreensPresenter.h"
#include "GameUI/Sprite/Role/UserRole.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Model/Data/Guide.h"
#include "Model/Data/PlayerAchievement.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleStages.h"
#include "Service/Game/GameService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/GuideService.h"
#include "Service/Game/UiService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "support/RecordingTransport.h"
#include "support/TestEnvironment.h"

namespace {

// coverPart() finds the cover by this exact z order. If the game placed its cover at another one,
// slideTo() would run out of frames and fail instead of finding it.
constexpr int kCoverZOrder = 1000011;
// Stage 11's first section (map 11) and a second one the fixture adds (map 1).
constexpr int kFirstSection = 110;
constexpr int kSecondSection = 111;
// A portal section whose map number's hundreds (1) give the entry banner of kind 4; its map
// file is a copy of map 11 that the fixture writes.
constexpr int kPortalWithBanner = 50090;
// The entry banner's kind comes from the hundreds digit: 150 gives 1. The number also picks the
// map file, so the name map_150.tmx written in SetUp has to change together with it.
constexpr int kPortalMapNumber = 150;
// The try-out bags of the guns 10 and 170 (gun 11 has none).
constexpr int kBagOfGun10 = 9010;

// Records the try-out offers; a dialog "opens" unless told otherwise.
class RecordingGifts : public GiftDialogPresenter {
 public:
  engine::Node* openGiftDialog(const GiftDialogRequest& /*request*/) override { return nullptr; }
  // The offer is recorded before the refusal is decided, so a bag that cannot open still appears
  // in `offers`. The null result is how the battle learns that nothing opened and that it should
  // not pause.
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo* offer, int /*eventId*/) override {
    offers.push_back(offer->getId());
    if (!opens)
      return nullptr;
    // The node is put on no scene, so the member reference is what keeps it alive after the raw
    // pointer is returned.
    dialog = engine::Node::create();
    return dialog.get();
  }
  void hideDialog(engine::Node* /*dialog*/) override {}
  void reenterDialog(engine::Node* /*dialog*/) override {}
  void openScreen(EM_AFTER_GOTO_LAYER /*screen*/, int /*costDiamond*/) override {}

  std::vector<int> offers;
  bool opens = true;
  engine::RefPtr<engine::Node> dialog;
};

// A failing statement ends only this helper, because ASSERT_TRUE returns from the function it
// stands in. The failure is recorded with its SQL text, but the caller goes on.
void execInfo(const std::string& sql, const std::vector<SqlValue>& values) {
  ASSERT_TRUE(DataBaseService::getInstance()->execSql(sql, values, true, false)) << sql;
}

// The `switchs` column is filled as text, hence the conversion. The row has to be changed before a
// section starts, since the offer is decided at that moment.
void setGiftKind(int kind) {
  execInfo("UPDATE SwitchsInfo SET switchs = ?1 WHERE id = 2", {SqlValue(std::to_string(kind))});
}

// Runs the battle with its real screens on the package's data, widened by a few rows, with the
// gift dialogs replaced by a recorder. A test usually calls startBattle() first and then moves on
// with slideTo(), which stops while the new section is still covered, or enter(), which also waits
// until it runs.
class GameServiceSectionsTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // The save file is brought up to date first: the loading screen would migrate it and
    // restart the game at the logo instead of entering the battle.
    DataBaseService::getInstance()->upDateVersion();
    GameClock::setFixedMillis(1000000);
    BattleScenePresenter::registerPresenter(BattleScreensPresenter::getInstance());
    UiService::getInstance()->setGiftDialogPresenter(&gifts);
    // Gun 170 gets a bag as well, so that the case where it is never offered proves a rule about
    // the gun. Without the row, an empty list of offers could just as well come from a missing
    // bag.
    for (const auto& [bag, gun] : {std::pair{kBagOfGun10, 10}, std::pair{9170, 170}}) {
      execInfo(
          "INSERT INTO TriggerGiftBagInfo (id, gift_id, dec, weaponid, isshow) "
          "VALUES (?1, 6101, 'TRY', ?2, 1)",
          {SqlValue(std::int64_t{bag}), SqlValue(std::int64_t{gun})});
    }
    // Both rows name cross 11, the stage the fixture plays, so its battle can move to them:
    // section 111 plays map 1 and section 50090 plays map 150.
    for (const auto& [section, map] :
         {std::pair{kSecondSection, 1}, std::pair{kPortalWithBanner, kPortalMapNumber}}) {
      execInfo(
          "INSERT INTO CrossmapInfo (id, cross, map, enemy, show_gun_id, center_ground, "
          "back_ground, style, sound) VALUES (?1, 11, ?2, 3, 10, 1, 0, 1, 'bj_chapter1')",
          {SqlValue(std::int64_t{section}), SqlValue(std::int64_t{map})});
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string mapFolder = testing_support::writableDir() + "map/";
    ASSERT_TRUE(files->createDirectory(mapFolder));
    ASSERT_TRUE(files->writeStringToFile(files->getStringFromFile("map/map_11.tmx"),
                                         mapFolder + "map_150.tmx"));
    // The fixture keeps its own reference because several tests end the stage with destroy(true)
    // and then hand the same CrossInfo to the game again.
    cross = firstChapterStage(11);
    game()->setCrossInfo(cross.get());
  }
  void TearDown() override {
    // The battle ends first, while the presenters it may call are still registered. The pointer to
    // `gifts` is then cleared, because that member dies with the fixture while UiService lives on.
    game()->destroy(true);
    GuideService::getInstance()->setGuide(nullptr);
    UiService::getInstance()->setGiftDialogPresenter(nullptr);
    BattleScenePresenter::registerPresenter(nullptr);
    GameClock::useSystemClock();
    ScreenFileFixture::TearDown();
  }

  static GameService* game() { return GameService::getInstance(); }

  // Runs frames until the condition holds; false when it does not within the limit.
  template <typename Condition>
  bool runUntil(Condition condition, int limit) {
    // The condition is tested before each frame, so one that already holds costs no frame. With a
    // limit of 200, up to 200 frames run, and the check after the loop covers the state the last
    // of them leaves.
    for (int i = 0; i < limit; ++i) {
      if (condition())
        return true;
      frame();
    }
    return condition();
  }

  void startBattle(int sectionId) {
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(sectionId));
    game()->startGame(false);
    ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));
  }

  // The picture or colour layer of the cover on the scene that will run next, or null.
  template <typename T>
  static T* coverPart() {
    engine::Scene* scene = engine::Director::getInstance()->getTopScene();
    // A scene without a GameLayer child counts as having no cover, so a layer on some other kind
    // of scene is not taken for it.
    if (!scene || !dynamic_cast<GameLayer*>(scene->getChildByName(GameLayer::kClassName)))
      return nullptr;
    for (engine::Node* child : scene->getChildren()) {
      // Both the type and the z order must match. The type tells the black layer from the picture,
      // and the z order tells the cover from the scene's other children.
      if (auto* part = dynamic_cast<T*>(child); part && child->getLocalZOrder() == kCoverZOrder)
        return part;
    }
    return nullptr;
  }

  // Leaves for the section and runs the screen's slide until the new section is covered.
  void slideTo(int crossmapId) {
    // Kept only to be compared with later top scenes, so that the wait below cannot end on the
    // section being left.
    const engine::Scene* before = engine::Director::getInstance()->getTopScene();
    game()->nextLCross(crossmapId);
    ASSERT_TRUE(runUntil(
        [before] {
          return engine::Director::getInstance()->getTopScene() != before &&
                 coverPart<engine::LayerColor>() != nullptr;
        },
        200));
  }
  // Slides to the section and runs until it starts.
  void enter(int crossmapId) {
    slideTo(crossmapId);
    // The game is not running while the cover slides, so this wait ends at the real start of the
    // new section and not on the old section's state.
    ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));
  }

  // Gives null when the top scene is not a battle. Each section change and each reload makes a new
  // GameLayer, so ask again after one instead of keeping the pointer.
  static GameLayer* battleScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getTopScene();
    return scene ? dynamic_cast<GameLayer*>(scene->getChildByName(GameLayer::kClassName)) : nullptr;
  }

  RecordingGifts gifts;
  engine::RefPtr<CrossInfo> cross;
};

TEST_F(GameServiceSectionsTest, ANewSectionSlidesInUnderACoverAndRunsASecondLater) {
  startBattle(kFirstSection);
  UserRole* role = UserRole::inBattle();
  ASSERT_NE(role, nullptr);
  // Unlike full health or no armour, 345 and 37 are values a freshly made character would hardly
  // have, so finding them later shows that they were carried over.
  role->setHp(345);
  role->setArmor(37);

  // -1 asks for the section that follows: the battle goes from 110 to 111.
  slideTo(-1);
  EXPECT_EQ(game()->getCrossmapInfo()->getId(), kSecondSection);
  EXPECT_EQ(game()->getUserRoleHp(), 345);
  EXPECT_EQ(game()->getUserArmor(), 37) << "the armour is carried into the section";
  auto* black = coverPart<engine::LayerColor>();
  auto* picture = coverPart<engine::Sprite>();
  ASSERT_NE(black, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(black->getContentSize(), engine::Size(800.0f, 480.0f));
  EXPECT_EQ(black->getColor(), engine::Color3B(0, 0, 0));
  EXPECT_EQ(black->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
  EXPECT_EQ(black->getPosition(), engine::Vec2(0.0f, 0.0f));
  EXPECT_EQ(picture->getResourceName(), "ui/battle/xingde.png");
  EXPECT_FALSE(picture->isShowingPlaceholder());
  EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
  // The picture starts half a screen further left than the black layer, and so has a longer way to
  // go in the same second: 1200 units against 800.
  EXPECT_EQ(picture->getPosition(), engine::Vec2(-400.0f, 0.0f));
  EXPECT_FALSE(game()->getGameing());
  EXPECT_TRUE(game()->getPause());
  EXPECT_EQ(role->getParent(), battleScreen()->getFrontGround()) << "on the new section's map";

  // The new scene runs from the next frame; the cover then slides off in a second.
  frames(31);
  // Of the 31 frames one starts the scene and 30 are half the slide, so the black layer is near
  // -400 and the picture near -400 - 600 = -1000. A frame moves them by about 13.3 and 20 units,
  // so the tolerances forgive one frame of drift but not two.
  EXPECT_NEAR(black->getPositionX(), -400.0f, 15.0f);
  EXPECT_NEAR(picture->getPositionX(), -1000.0f, 25.0f);
  // This makes 59 frames, just short of the start frame and the 60 of the slide. The three that
  // follow bring the total to 62 and take it past the end.
  frames(28);
  EXPECT_FALSE(game()->getGameing()) << "still sliding";
  frames(3);
  EXPECT_TRUE(game()->getGameing());
  EXPECT_FALSE(game()->getPause());
  EXPECT_EQ(black->getPosition(), engine::Vec2(-800.0f, 0.0f));
  EXPECT_EQ(picture->getPosition(), engine::Vec2(-1600.0f, 0.0f));
  EXPECT_EQ(role->getHp(), 345);
  // The section runs only if its logic is scheduled again, which getGameing() alone would not
  // show.
  EXPECT_TRUE(director->getScheduler()->isScheduled("GameService::gameLogic", game()));
}

TEST_F(GameServiceSectionsTest, TheTrialGunIsOfferedWhenANewSectionStarts) {
  struct Case {
    const char* what;
    int tryGunId;
    int giftKind;
    bool dialogOpens;
    std::vector<int> offers;
    bool paused;
  };
  // The offers and the pause are checked separately because they can differ: a bag that cannot
  // open is recorded but leaves the battle running. Gun 11 yields an empty list simply because it
  // has no bag row.
  const Case cases[] = {
      {"no trial gun", 0, 0, true, {}, false},
      {"gun 170 is never offered", 170, 0, true, {}, false},
      {"gift kind 3 offers nothing", 10, 3, true, {}, false},
      {"the bag pauses the battle", 10, 0, true, {kBagOfGun10}, true},
      {"a gun without a bag leaves the battle running", 11, 0, true, {}, false},
      {"a bag that cannot open leaves it running", 10, 0, false, {kBagOfGun10}, false},
  };
  startBattle(kFirstSection);
  int section = kFirstSection;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left the battle paused behind its bag, so the pause is lifted
    // before the next slide.
    game()->setPause(false, true);
    gifts.offers.clear();
    gifts.opens = c.dialogOpens;
    setGiftKind(c.giftKind);
    game()->setTryGunId(c.tryGunId);
    // Going back and forth between 110 and 111 gives each case a new section start within one
    // battle: the first case enters 111, the second 110, and so on.
    section = section == kFirstSection ? kSecondSection : kFirstSection;
    enter(section);
    EXPECT_EQ(gifts.offers, c.offers);
    EXPECT_EQ(game()->getPause(), c.paused);
  }
}

TEST_F(GameServiceSectionsTest, ThePortalBannerOffersTheTrialGunWhenItGoes) {
  startBattle(kFirstSection);
  game()->setTryGunId(10);
  // Set before the section is entered, so that its start is treated as an arrival through a portal
  // and shows the banner.
  game()->setIsPortal(true);
  enter(kPortalWithBanner);
  ASSERT_NE(battleScreen(), nullptr);
  auto* banner = dynamic_cast<EnterStageTipsDialog*>(
      battleScreen()->getChildByTag(EnterStageTipsDialog::kBannerTag));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getType(), 4);
  EXPECT_EQ(banner->getLocalZOrder(), 2000);
  // The section is already running here, since enter() waits for that. What the banner holds back
  // is the offer, and with it the pause.
  EXPECT_TRUE(gifts.offers.empty()) << "not while the banner shows";

  ASSERT_TRUE(runUntil([this] { return !gifts.offers.empty(); }, 200));
  EXPECT_EQ(gifts.offers, std::vector<int>{kBagOfGun10});
  EXPECT_TRUE(game()->getPause());
}

TEST_F(GameServiceSectionsTest, TheFirstGuideGoesOnAtStep28WhenANewSectionStarts) {
  // Step 27 is the control: the same section start must leave it alone, while 28 goes on to 29.
  for (const int step : {27, 28}) {
    SCOPED_TRACE(step);
    auto guide = engine::makeRef<Guide>();
    guide->setId(1);
    guide->setGuideindex(step);
    GuideService::getInstance()->setGuide(guide.get());
    startBattle(kFirstSection);
    enter(-1);
    EXPECT_EQ(guide->getGuideindex(), step == 28 ? 29 : step);
    // The stage is ended and handed over again, so that the second turn of the loop starts from a
    // new battle with its own guide.
    game()->destroy(true);
    GuideService::getInstance()->setGuide(nullptr);
    game()->setCrossInfo(cross.get());
  }
}

TEST_F(GameServiceSectionsTest, PassingAnEndlessLevelAdvancesTheEndlessAchievement) {
  ASSERT_TRUE(game()->showReadyToEndlessMode());
  game()->startGame(false);
  ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));

  game()->nextLCross(-1);
  // Leaving the first endless level raises the count from 1 to 2 at once, before the next level
  // has started. The achievement rows below take the same number as their progress.
  EXPECT_EQ(game()->getEndlessNum(), 2);
  const ModelArray* chain = PlayerAchievementDao::getInstance()->findAchievementInfoByType(4);
  ASSERT_NE(chain, nullptr);
  ASSERT_FALSE(chain->empty());
  // The rows of type 4 form one chain, and each of them must carry the new progress, not just the
  // first.
  for (ModelBase* record : *chain) {
    auto* row = static_cast<PlayerAchievement*>(record);
    SCOPED_TRACE(row->getId());
    EXPECT_EQ(row->getProgress(), 2);
    EXPECT_TRUE(DataBaseService::getInstance()->isQueued(row))
        << "written with the rest of the battle's progress";
  }
}

TEST_F(GameServiceSectionsTest, TheEndlessDeveloperSwitchPassesEachLevelAsItStarts) {
  std::string properties = engine::FileUtils::getInstance()->getStringFromFile(
      testing_support::packageDir() + "/Resources/property.properties");
  for (const auto& [from, to] : {std::pair{"debug_wujin=0", "debug_wujin=1"},
                                 std::pair{"debug_wujin_num=0", "debug_wujin_num=8911"}}) {
    const std::size_t at = properties.find(from);
    // A key missing from the packaged file has to stop the test here: std::string::replace throws
    // when given npos as its position.
    ASSERT_NE(at, std::string::npos) << from;
    properties.replace(at, std::string(from).size(), to);
  }
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      properties, testing_support::writableDir() + "property.properties"));
  ASSERT_TRUE(game()->showReadyToEndlessMode());
  game()->startGame(false);
  ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));

  // The test leaves the first level itself, which makes the count 2. The switch then acts when
  // level 2 starts, and the count reaches 3 with no further call.
  slideTo(-1);
  EXPECT_EQ(game()->getEndlessNum(), 2);
  ASSERT_TRUE(runUntil([] { return game()->getEndlessNum() == 3; }, 200))
      << "the next level is left as soon as it starts";
  EXPECT_FALSE(game()->getGameing()) << "and its slide runs";
}

TEST_F(GameServiceSectionsTest, TheDeveloperReloadKeepsTheCharacterAndTheScroll) {
  // The reload is run both without and with reloading the textures, and must keep the same state
  // either way.
  for (const bool reloadTextures : {false, true}) {
    SCOPED_TRACE(reloadTextures);
    startBattle(kFirstSection);
    UserRole* role = UserRole::inBattle();
    ASSERT_NE(role, nullptr);
    role->setHp(345);
    role->setArmor(37);
    role->setPosition(500.0f, 300.0f);
    GameLayer* before = battleScreen();
    ASSERT_NE(before, nullptr);
    // The three offsets differ from one another, so a reload that mixed them up would be noticed.
    before->setX_down(-120.0f);
    before->setY_down(-30.0f);
    before->setX_up(-48.0f);

    // No frame runs between this call and the checks, so the new screen, the scroll and the
    // character must be in place when it returns.
    game()->overloadMap(reloadTextures);
    GameLayer* after = battleScreen();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "a new battle screen";
    EXPECT_EQ(after->getX_down(), -120.0f);
    EXPECT_EQ(after->getY_down(), -30.0f);
    EXPECT_EQ(after->getX_up(), -48.0f);
    EXPECT_EQ(after->getFrontLayer()->getPosition(), engine::Vec2(-120.0f, -30.0f));
    EXPECT_EQ(game()->getUserRole(), role);
    EXPECT_EQ(role->getParent(), after->getFrontGround());
    EXPECT_EQ(role->getPosition(), engine::Vec2(500.0f, 300.0f));
    EXPECT_EQ(role->getHp(), 345);
    EXPECT_EQ(game()->getUserRoleHp(), 345);
    EXPECT_EQ(game()->getUserArmor(), 37);
    EXPECT_TRUE(game()->getGameing()) << "the reloaded section runs at once";
    EXPECT_TRUE(director->getScheduler()->isScheduled("GameService::gameLogic", game()));
    // Two more seconds of frames show that nothing left over from the reload stops the battle
    // afterwards.
    frames(120);
    EXPECT_TRUE(game()->getGameing());
    game()->destroy(true);
    game()->setCrossInfo(cross.get());
  }
}

// The loads of a battle start from empty picture caches, while the pictures the screens
// already show stay on them.
TEST_F(GameServiceSectionsTest, LoadingEmptiesThePictureCachesButShownPicturesStay) {
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  const engine::RefPtr<engine::Sprite> shown = engine::Sprite::create("ui/battle/xingde.png");
  ASSERT_NE(shown, nullptr);
  engine::Texture2D* texture = textures->getTextureForKey("ui/battle/xingde.png");
  ASSERT_NE(texture, nullptr);
  // The frame is registered by hand under a name of the test's own, so its absence later shows
  // that the cache was emptied.
  frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture), "stale_frame");

  game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kFirstSection));
  game()->startGame(false);
  frame();  // the battle scene is made and the loads are queued
  EXPECT_FALSE(frames->hasSpriteFrame("stale_frame"));
  // The cache has let go of the texture although the sprite still holds it. The raw pointer
  // remembered above lets the next check compare the two.
  EXPECT_EQ(textures->getTextureForKey("ui/battle/xingde.png"), nullptr);
  EXPECT_EQ(shown->getTexture(), texture) << "a shown picture keeps its texture";
  EXPECT_FALSE(shown->isShowingPlaceholder());
  ASSERT_TRUE(runUntil([] { return game()->getGameing(); }, 200));
}

TEST_F(GameServiceSectionsTest, LoadingAsksForTheSwitchesOutsidePVP) {
  struct Case {
    int crossType;
    std::size_t switchRequests;
  };
  // PVP first: a check made would hold back the next one for ten minutes.
  const Case cases[] = {{CROSS_TYPE_PVP, 0}, {CROSS_TYPE_STORY, 1}};
  // The fixed clock does not advance between the cases, so the ten minutes could not run out
  // during the test. That is why the order of the cases matters.
  ASSERT_TRUE(GameClock::setFixedFromText("2026-12-27 12:00:00"));
  testing_support::RecordingTransport transport;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crossType);
    cross->setCrossType(c.crossType);
    game()->setCrossmapInfo(CrossInfoDao::getInstance()->findCrossmapInfoByID(kFirstSection));
    game()->startGame(false);
    frame();  // the loads are queued
    std::size_t switchRequests = 0;
    for (const std::string& text : transport.sent())
      switchRequests += text == "findSwitchs.action" ? 1 : 0;
    // Emptied after counting, so that the next case sees only the requests of its own loading.
    transport.clear();
    EXPECT_EQ(switchRequests, c.switchRequests);
    game()->destroy(true);
    game()->setCrossInfo(cross.get());
  }
}

}  // namespace
