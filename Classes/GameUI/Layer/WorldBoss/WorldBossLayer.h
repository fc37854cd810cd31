// The world boss screen, read from "WorldBossLayer.ccbi" (root class "WorldBossLayer"), pushed
// as a scene from the lobby's world-boss cell, or put in place of the battle after a world-boss
// fight (then its back button returns to the lobby).
//
// It shows the day's window (`WorldBossDao`'s start and end seconds): before it the countdown to
// the opening ("will_begin"), during it the time left, the boss's health bar and an enabled fight
// button, after it "world_boss_over" on a grey title; the window timer recomputes the whole
// status when its countdown runs out. During the window a fight cool-down of at most 300 s runs
// from "worldBoss_cd_Time" (the second of the day the last fight ended, 0 once cleared; a second
// later than now is yesterday's and counts across midnight), with its diamond price
// (`coolDownPrice`). The leaderboard table lists `WorldBossDao::getWorldBossRankList`; a place
// beyond 21 adds a separator row at index 10 (`cellCount`, `rowIndexOfCell`).
//
// Both ways in run on the device clock taken as the network time (`UiService::setTimeNetSuccess`):
// the lobby's cell (`addLayerWithNet`) opens the screen while the boss is announced or open; the
// fight button (`challenge`) leads, inside the window and with the boss alive, to the fight
// preparation (`ReadyLayer` kind 6) or, while the cool-down runs, to the prompt that sells its
// end. The price is paid in the save step that clears the cool-down (`cleanCD`); a refused clear
// takes nothing and opens no preparation. A call without a time answers "NETERROR".
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. It
// holds the leaderboard rows, the currency strip, the table and the health bar. GL thread only.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/MarketCell.h"
#include "Model/Base/ModelBase.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

class WorldBossLayer : public Screen<WorldBossLayer>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate {
 public:
  static constexpr const char* kFileName = "WorldBossLayer.ccbi";
  static constexpr const char* kClassName = "WorldBossLayer";
  static constexpr int kCoolDownSeconds = 300;
  static constexpr int kCoolDownFullPrice = 50;
  static constexpr int kSecondsOfDay = 86400;
  // The largest difference between the reply's and the device's second of the day.
  static constexpr int kClockTolerance = 120;
  // Up to this place the list has no separator.
  static constexpr int kLastPlaceWithoutGap = 21;
  // The separator's table index.
  static constexpr ssize_t kGapCell = 10;
  static constexpr float kCellWidth = 480.0f;
  static constexpr float kCellHeight = 30.0f;
  // The child of a table cell that is its row; the child of the fight button shown when no
  // cool-down runs, and of the cool-down panel that shows the price.
  static constexpr int kRowTag = 1;
  static constexpr int kFightLabelTag = 1;
  static constexpr int kPriceTag = 1;
  static constexpr int kReadyKind = 6;

  CREATE_FUNC(WorldBossLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The cool-down left at `now` (second of the day) after a fight that ended at `stored`.
  [[nodiscard]] static int coolDownLeft(int stored, int now);
  // The diamonds that end a cool-down with that many seconds left.
  [[nodiscard]] static int coolDownPrice(int seconds);
  // The table's cells for that many rows with the player at the place.
  [[nodiscard]] static ssize_t cellCount(ssize_t rows, int place);
  // The row a cell shows, or -1 for the separator.
  [[nodiscard]] static ssize_t rowIndexOfCell(ssize_t cell, int place);

  // The lobby's way in: on the device clock, opens the screen while the boss is announced or
  // open; "NETERROR" otherwise.
  static void addLayerWithNet();
  // The lobby's way in with a time reply (an `IntBaseNet` of the server's minutes).
  static void enterWithReply(ModelBase* reply);

  [[nodiscard]] virtual const ModelArray& getRankList() const { return rankList_; }
  virtual void setRankList(const ModelArray& rows) { rankList_ = rows; }
  [[nodiscard]] virtual bool getIsReturnToMain() const { return returnToMain_; }
  virtual void setIsReturnToMain(bool toMain) { returnToMain_ = toMain; }

  void initWithData();
  void setStatues();
  void createScrollView();
  void updateGoldAndDiamond();
  // The fight with a time reply (see the header comment).
  void challenge(ModelBase* reply);
  // Ends the cool-down for the amount (minus the price) and goes to the fight preparation.
  void cleanCD(int amount);

  [[nodiscard]] bool isWindowOpen() const { return open_; }
  [[nodiscard]] int getCountdown() const { return countdown_; }
  [[nodiscard]] int getCoolDown() const { return coolDown_; }
  [[nodiscard]] int getPrice() const { return price_; }
  [[nodiscard]] int getMyPlace() const { return place_; }
  [[nodiscard]] engine::TableView* getTableView() const { return tableView_.get(); }
  [[nodiscard]] engine::ProgressTimer* getHealthBar() const { return healthBar_.get(); }

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::TableView* table) override;

  void onMoney(engine::Ref* sender, engine::Control::EventType event);
  void onDiamonds(engine::Ref* sender, engine::Control::EventType event);
  void onReturn(engine::Ref* sender, engine::Control::EventType event);
  void onReward(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onRule(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  WorldBossLayer() = default;

 private:
  void showWindowTime();
  void showCoolDown();
  void windowTick();
  void coolDownTick();
  void openMall(int page);
  void openPreparation();

  engine::RefPtr<engine::Node> upNode_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> bjScale9_;
  engine::RefPtr<engine::Sprite> moneySprite_;
  engine::RefPtr<engine::Sprite> diamondsSprite_;
  engine::RefPtr<engine::Label> moneyLabel_;
  engine::RefPtr<engine::Label> diamondsLabel_;
  engine::RefPtr<engine::ControlButton> moneyControl_;
  engine::RefPtr<engine::ControlButton> diamondsControl_;
  engine::RefPtr<engine::ControlButton> returnControl_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<engine::Node> marketNode_;
  engine::RefPtr<engine::Node> listLayer_;
  engine::RefPtr<engine::Label> timeLabel_;
  engine::RefPtr<engine::Label> detailsLabel_;
  engine::RefPtr<engine::Label> myRankingLabel_;
  engine::RefPtr<engine::Label> myDamageLabel_;
  engine::RefPtr<engine::Node> markNode_;
  engine::RefPtr<engine::Node> hpNode_;
  engine::RefPtr<engine::Sprite> barSprite_;
  engine::RefPtr<engine::Label> hpLabel_;
  engine::RefPtr<engine::Label> switchLabel_;
  engine::RefPtr<engine::Label> titleLabel_;
  engine::RefPtr<engine::Node> titleSprite_;
  engine::RefPtr<engine::Node> cdNode_;
  engine::RefPtr<engine::Label> cdLabel_;

  engine::RefPtr<MarketCell> marketCell_;
  engine::RefPtr<engine::TableView> tableView_;
  engine::RefPtr<engine::ProgressTimer> healthBar_;
  ModelArray rankList_;
  bool returnToMain_ = false;
  bool open_ = false;
  int countdown_ = 0;
  int coolDown_ = 0;
  int price_ = kCoolDownFullPrice;
  int place_ = 0;
};
