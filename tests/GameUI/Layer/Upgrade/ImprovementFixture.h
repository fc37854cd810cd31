// A running scene on the sample package for the improvement dialogs' tests: English texts, a
// seeded random source, and helpers for the balances, goods counts, owned weapons, the toast,
// the mall page a shortfall opened and the news banner's player lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/GoodsDao.h"
#include "Dao/MessagePresenter.h"
#include "Dao/WeaponsDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Presenter/ToastPresenter.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/Game/JniService.h"
#include "Service/Game/NewsBanner.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/WorldMessageManager.h"
#include "Service/Language/LanguageService.h"
#include "Util/GameRandom.h"
#include "Util/SceneManager.h"
#include "engine/events/NotificationCenter.h"
#include "engine/jni/NativeRegistry.h"
#include "engine/screenfile/ScreenFileFixture.h"

namespace improvement_test {

constexpr int kEnglish = 2;
constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;

// Keeps the player's lines the news banner is handed.
class BannerRecorder : public NewsBanner {
 public:
  void insertPlayerMessage(const std::string& line) override { playerLines.push_back(line); }
  void insertNPCMessage(const std::string& /*line*/) override {}
  void continueAction() override {}
  [[nodiscard]] bool isActionOver() const override { return true; }

  std::vector<std::string> playerLines;
};

class ImprovementFixture : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
    GameRandom::seed(7);
    MessagePresenter::registerPresenter(ToastPresenter::getInstance());
    JniService::registerNatives();
    JniService::payType = -1;
    JniService::successFc = JniService::failFc = nullptr;
    bannerNode = engine::Node::create();
    WorldMessageManager::getInstance()->setMessageLayer(bannerNode.get(), &banner);
  }
  void TearDown() override {
    WorldMessageManager::getInstance()->setMessageLayer(nullptr);
    MessagePresenter::registerPresenter(nullptr);
    JniService::successFc = JniService::failFc = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(posts.get());
    ScreenFileFixture::TearDown();
  }

  static std::string text(const std::string& key) {
    return LanguageService::getInstance()->getInternationString(key);
  }
  // A dictionary string as the rules show it (its text when the text table has one).
  static std::string dictionaryText(const std::string& key) {
    return DictionaryDao::getInstance()->findInfoStringValue(key);
  }
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "";
  }
  // The page of the mall a shortfall opened; 0 for none.
  static int mallPage() {
    MallDialog* mall = MallDialog::openMall(nullptr);
    return mall ? mall->getPage() : 0;
  }
  static int gold() { return PlayerService::getInstance()->getMoney(); }
  static int diamonds() { return PlayerService::getInstance()->getDiamond(); }
  static int savedGold() { return PlayerService::getMoneyByDatabase(); }
  static void setBalances(int goldHeld, int diamondsHeld) {
    PlayerService* player = PlayerService::getInstance();
    ASSERT_TRUE(player->addMoney(goldHeld - player->getMoney(), true));
    ASSERT_TRUE(player->addDiamond(diamondsHeld - player->getDiamond(), true));
  }
  static int goods(int id) { return GoodsDao::getInstance()->getPlayerPropsNumById(id); }
  static void setGoods(int id, int count) {
    ASSERT_EQ(GoodsDao::getInstance()->setPlayerProps(id, count - goods(id), true), count);
  }
  // The weapon's row, owned, at the level and strengthen level (saved).
  static PlayerWeapons* ownedWeapon(int id, int level, int ssLevel) {
    PlayerWeapons* row = WeaponsDao::getInstance()->findPlayerWeaponsById(id);
    row->setStatus(1);
    row->setLevel(level);
    row->setSSLevel(ssLevel);
    EXPECT_TRUE(WeaponsDao::getInstance()->saveOrUpdate(row, true));
    return row;
  }
  // The Java side answers the purchase in flight with success; its effect runs in the next
  // frame.
  void paySucceeds() {
    ASSERT_TRUE(engine::jni::NativeRegistry::getInstance()->deliverNative("paySuccess", {}));
    frame();
  }
  // The first overlay of that class on the running scene; null for none.
  template <typename T>
  static T* overlayOf() {
    for (engine::Node* child : SceneManager::overlayScene()->getChildren()) {
      if (auto* overlay = dynamic_cast<T*>(child))
        return overlay;
    }
    return nullptr;
  }
  // Counts the posts of the notification from now on.
  void countPosts(const std::string& name) {
    engine::NotificationCenter::getInstance()->addObserver(
        posts.get(), [this](engine::Ref* /*object*/) { ++postCount; }, name, nullptr);
  }

  BannerRecorder banner;
  engine::RefPtr<engine::Node> bannerNode;
  // The target of the counting observers.
  engine::RefPtr<engine::Node> posts = engine::Node::create();
  int postCount = 0;
};

}  // namespace improvement_test
