// The get-stronger hub read from the package: the hero and wingman buttons before their
// features open (toast, and the gift pack while one is offered), the gift buttons with a pack
// left and after every pack was bought, the screens pushed, and the click guard between quick
// presses.
#include "GameUI/Layer/Tips/EnhancementDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/GiftDialogPresenter.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"

namespace {

// Records the packs asked for as "kind event" (with " wingman" for the wingman title); opens
// none.
class PackRecorder : public GiftDialogPresenter {
 public:
  PackRecorder() { UiService::getInstance()->setGiftDialogPresenter(this); }
  ~PackRecorder() override { UiService::getInstance()->setGiftDialogPresenter(nullptr); }
  engine::Node* openGiftDialog(const GiftDialogRequest& request) override {
    requests.push_back(std::to_string(request.kind) + " " + std::to_string(request.eventId) +
                       (request.wingmanTitle ? " wingman" : ""));
    return nullptr;
  }
  engine::Node* openTryGiftDialog(TriggerGiftBagInfo*, int) override { return nullptr; }
  void hideDialog(engine::Node*) override {}
  void reenterDialog(engine::Node*) override {}
  void openScreen(EM_AFTER_GOTO_LAYER, int) override {}

  std::vector<std::string> requests;
};

using Handler = void (EnhancementDialog::*)(engine::Ref*, engine::Control::EventType);

std::string localised(const char* key) {
  return LanguageService::getInstance()->getInternationString(key);
}

class EnhancementDialogTest : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({"Resources"});
    hub_ = EnhancementDialog::createInstance();
    ASSERT_NE(hub_, nullptr);
    show(hub_.get());
    frame();
  }

  void press(Handler handler) {
    (hub_.get()->*handler)(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  }
  // The toast shown since the last call ("" for none).
  std::string toast() {
    PopUpDialog* popUp = PopUpDialog::getInstance();
    const std::string text = popUp && popUp->getParent() ? popUp->getText() : "";
    if (popUp)
      popUp->destroy();
    return text;
  }
  // A tenth of a second and a little more.
  void waitTheGuard() { frames(8); }
  // Every gift pack of the weapon chain bought: its weapons owned.
  static void ownTheWeaponChain() {
    for (const int id : {10, 11, 110}) {
      PlayerWeapons* weapon = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
      ASSERT_NE(weapon, nullptr) << id;
      weapon->setStatus(1);
      ASSERT_TRUE(DataBaseService::getInstance()->saveOrUpdate(weapon, true, true)) << id;
    }
  }
  // Back from a screen the hub pushed: the hub runs again, and its guard clears 0.1 s later.
  void backToTheHub() {
    director->popToRootScene();
    frame();
    waitTheGuard();
  }
  // Gift packs not offered: the gift kind that never offers (switch 2 at 3).
  static void offerNoGifts() {
    economy_test::runConfig("UPDATE SwitchsInfo SET switchs = '3' WHERE id = 2");
  }

  PackRecorder packs_;
  engine::RefPtr<EnhancementDialog> hub_;
};

TEST_F(EnhancementDialogTest, ALockedFeatureShowsItsToastAndItsPackWhileOneIsOffered) {
  struct Case {
    const char* what;
    Handler button;
    bool giftsOffered;
    std::vector<std::string> packs;
    const char* toastKey;
  };
  const Case cases[] = {
      {"hero, packs offered", &EnhancementDialog::onHero1, true, {"3 100112"}, "not_open1"},
      {"wingmen, packs offered",
       &EnhancementDialog::onWingman1,
       true,
       {"2 100112 wingman"},
       "not_open3"},
      {"hero, no packs offered", &EnhancementDialog::onHero1, false, {}, "not_open1"},
      {"wingmen, no packs offered", &EnhancementDialog::onWingman1, false, {}, "not_open3"},
  };
  ASSERT_EQ(DictionaryDao::getInstance()->findIntValue("isSkinOpen"), 0);
  ASSERT_EQ(DictionaryDao::getInstance()->findIntValue("isWingmanOpen"), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.giftsOffered)
      offerNoGifts();
    packs_.requests.clear();

    press(c.button);

    EXPECT_EQ(packs_.requests, c.packs);
    EXPECT_EQ(toast(), localised(c.toastKey));
    EXPECT_EQ(director->getSceneCount(), 1u) << "no screen is pushed";
    waitTheGuard();
  }
}

TEST_F(EnhancementDialogTest, AGiftButtonOpensItsPackOrSaysEveryPackIsBought) {
  press(&EnhancementDialog::onWeapon2);
  EXPECT_EQ(packs_.requests, std::vector<std::string>{"1 100112"});
  EXPECT_EQ(toast(), "");
  waitTheGuard();

  ownTheWeaponChain();
  packs_.requests.clear();
  press(&EnhancementDialog::onWeapon2);
  EXPECT_TRUE(packs_.requests.empty());
  EXPECT_EQ(toast(), localised("buy_over"));
}

TEST_F(EnhancementDialogTest, AnOpenFeaturePushesItsScreenAndTheHubStays) {
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(1, "isWingmanOpen", true));
  const Handler buttons[] = {&EnhancementDialog::onWeapon1, &EnhancementDialog::onWingman1};
  const std::size_t scenes = director->getSceneCount();
  for (const Handler button : buttons) {
    press(button);
    frame();
    EXPECT_EQ(director->getSceneCount(), scenes + 1);
    backToTheHub();
    EXPECT_EQ(director->getSceneCount(), scenes);
  }
  EXPECT_EQ(hub_->getParent(), scene) << "the hub is still there";
  EXPECT_TRUE(packs_.requests.empty());
}

TEST_F(EnhancementDialogTest, ASecondQuickPressIsIgnoredUntilATenthOfASecondPassed) {
  press(&EnhancementDialog::onWeapon1);
  press(&EnhancementDialog::onWeapon1);
  frame();
  EXPECT_EQ(director->getSceneCount(), 2u);

  backToTheHub();
  press(&EnhancementDialog::onWeapon1);
  frame();
  EXPECT_EQ(director->getSceneCount(), 2u) << "pushed again";
}

TEST_F(EnhancementDialogTest, CloseTakesTheHubAway) {
  press(&EnhancementDialog::onClose);
  frame();
  EXPECT_EQ(hub_->getParent(), nullptr);
}

}  // namespace
