// A running scene on the sample package for the mall and shop tests: English texts, the game's
// clock fixed at a local time (10:00 on 9 January 2026 unless a test moves it) and taken as the
// network time, no purchase or video in flight, and the goods dialog counted from the overlays.
// Properties a test needs (`withProperties`) are put before the packaged ones, so they win.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsPresenter.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Presenter/GoodsDialogPresenter.h"
#include "Service/Game/JniService.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameClock.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/support/RunningScene.h"
#include "support/LocalTime.h"
#include "support/TestEnvironment.h"

namespace shop_test {

constexpr int kEnglish = 2;

class ShopFixture : public engine_testing::RunningScene {
 protected:
  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
    LanguageService::getInstance()->setLanguage(kEnglish);
    setClock(2026, 1, 9, 10, 0, 0);
    JniService::payType = -1;
    JniService::showed = false;
    JniService::todayVideoOver = false;
    clearCallbacks();
    economy_test::clearHostCalls();
    GoodsPresenter::registerPresenter(GoodsDialogPresenter::getInstance());
  }
  void TearDown() override {
    GoodsPresenter::registerPresenter(nullptr);
    clearCallbacks();
    RunningScene::TearDown();
  }

  // Must come before the first read of the properties: the lines go before the packaged file's.
  static void withProperties(const std::string& lines) {
    const std::string packaged = engine::FileUtils::getInstance()->getStringFromFile(
        std::string(GRIMWARDEN_PACKAGE_DIR) + "/Resources/property.properties");
    const std::string folder = testing_support::writableDir() + "Resources/";
    ASSERT_FALSE(packaged.empty());
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        lines + packaged, folder + "property.properties"));
  }
  // Fixes the game's clock at the local time and takes it as the network time.
  static void setClock(int year, int month, int day, int hour, int minute, int second) {
    GameClock::setFixedMillis(
        testing_support::localSeconds(year, month, day, hour, minute, second) * 1000);
    UiService::getInstance()->setTimeNetSuccess();
  }
  static void clearCallbacks() {
    JniService::successFc = JniService::failFc = nullptr;
    JniService::successVideo = JniService::failVideo = nullptr;
  }

  // The goods dialogs open on the running scene, each as "id x count, ...".
  std::vector<std::string> goodsShown() const {
    std::vector<std::string> shown;
    for (engine::Node* child : director->getRunningScene()->getChildren()) {
      if (auto* dialog = dynamic_cast<GetDialog*>(child))
        shown.push_back(describe(*dialog));
    }
    return shown;
  }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  static int savedDiamonds() { return PlayerService::getDiamondByDatabase(); }
  static int savedGold() { return PlayerService::getMoneyByDatabase(); }
  static void setBalances(int goldHeld, int diamondsHeld) {
    PlayerService* player = PlayerService::getInstance();
    ASSERT_TRUE(player->addMoney(goldHeld - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(diamondsHeld - player->getDiamond(), true));
  }

 private:
  static std::string describe(const GetDialog& dialog) {
    std::string text;
    for (const auto& [goodsId, count] : dialog.getGoods())
      text += (text.empty() ? "" : ", ") + std::to_string(goodsId) + " x " + std::to_string(count);
    return text;
  }
};

}  // namespace shop_test
