// The world map and the battle preparation panel on one screen, read from "MapLayer" (root class
// "MapLayer", with the title bar "TopCell", the five stage cells "MapCheckPointCell" and the four
// equipment slots "WeaponCell"). Its mode says what it shows: the stage list (on entry, or back
// from the panel), the panel of a story stage, or the panel of a PVP fight, an endless run or one
// of the two VIP bosses, whose start loads a fixed stage.
//
// On the map the player picks a chapter from the vertical list of ten (`MapCell`, chapter 1 at
// the top), one of its five stages and the difficulty (normal, or hell: chapter keys + 2000); the
// chosen stage's records go to the battle controller at once, and its goal, recommended power
// and the player's power show. The panel shows the equipped weapons and drone, the skin in use
// with its stars and quality and its buttons, and the start, which checks the mode's conditions
// and starts the battle. Opening the panel spends nothing: pre-battle items are spent once, when
// a story or endless battle starts.
//
// Openers make it with `createInstance`, set the mode (and for the VIP bosses their diamond
// price) with `setMode` before it enters a scene, and push or replace a scene with it.
// `setIsReturnToMain` makes its back button return to the lobby instead of popping (not in the
// PVP mode, which always pops).
//
// Every handler ignores a tap while the click guard is set; the start sets it, and a start that
// is refused clears it again so that the panel stays usable.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it.
// The stage cells and chapter cells are not retained beyond the screen's own members and list.
// GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Layer/Map/MapCell.h"
#include "GameUI/Layer/Map/MapCheckPointCell.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/CCBAnimationManagerDelegate.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class CrossInfo;
class UserSkin;

// The screen's modes, each shown by its own timeline (`playTimeLine`).
enum EM_MAPLAYER_TIMELINE {
  EM_MAPLAYER_TIMELINE_MAP = 0,
  EM_MAPLAYER_TIMELINE_READY = 1,
  EM_MAPLAYER_TIMELINE_MAP_BACK = 2,
  EM_MAPLAYER_TIMELINE_PVP = 3,
  EM_MAPLAYER_TIMELINE_ENDLESS = 4,
  EM_MAPLAYER_TIMELINE_VIP_BOSS = 5,
  EM_MAPLAYER_TIMELINE_VIP_HELL_BOSS = 6,
};

class MapLayer : public Screen<MapLayer>, public engine::CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kFileName = "MapLayer";
  static constexpr const char* kClassName = "MapLayer";
  static constexpr int kChapters = 10;
  static constexpr int kStages = 5;
  static constexpr int kSlots = 4;
  static constexpr float kChapterGap = 12.0f;
  // The difficulty (`crossMode`).
  static constexpr int kNormal = 1;
  static constexpr int kHell = 2;
  // The fixed stage records of the modes that do not play a story stage.
  static constexpr int kPvpStage = 100;
  static constexpr int kVipBossStage = 1000;
  static constexpr int kVipHellBossStage = 1001;

  CREATE_FUNC(MapLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();
  ~MapLayer() override;

  // Stores the mode; for the two VIP bosses `value` is the diamond price of the start.
  void setMode(EM_MAPLAYER_TIMELINE mode, int value = 0);
  [[nodiscard]] EM_MAPLAYER_TIMELINE getMode() const { return mode_; }
  [[nodiscard]] int getCostDiamond() const { return costDiamond_; }
  // Fills the five stage cells of a chapter key (chapter, or chapter + 2000 in hell difficulty)
  // and selects the stage, handing its records to the battle controller. A stage without a
  // record is neither selected nor handed over.
  void setStageInfo(int chapterKey, int stage);
  // True: the back button returns to the lobby (modes other than PVP).
  virtual void setIsReturnToMain(bool returnToMain) { isReturnToMain_ = returnToMain; }
  [[nodiscard]] virtual bool getIsReturnToMain() const { return isReturnToMain_; }
  // Shows the current mode: its title and its timeline ("TL_1" the map, "TL_2" the map back from
  // the panel, "TL_3" the panel; the fixed-stage modes hide the recommended power).
  void playTimeLine();

  [[nodiscard]] int getCrossMode() const { return crossMode_; }
  [[nodiscard]] int getBcrossId() const { return bcrossId_; }
  [[nodiscard]] int getMaxBcrossId() const { return maxBcrossId_; }
  [[nodiscard]] engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  [[nodiscard]] MapCheckPointCell* getSelectedCheckPoint() const { return selectedCheckPoint_; }
  [[nodiscard]] MapCell* getSelectedMapCell() const { return selectedMapCell_; }
  [[nodiscard]] MapCheckPointCell* checkPointCell(int stage) const;
  [[nodiscard]] WeaponCell* weaponCell(int slot) const;
  [[nodiscard]] MapCell* chapterCell(int chapter) const;

  // Chapter cells: chapter 1 to 10 and the stage (0 picks the chapter's highest open stage).
  void mapClickCallback(int chapter, int stage);
  // Stage cells: the cell's record.
  void stageClickCallback(CrossInfo* record);
  // The locked drone slot.
  void clickWeaponCell(engine::Ref* item);
  // "check_function": the hell lock over the difficulty switch.
  void checkFunction(engine::Ref* object);
  // "skin_update": the skin part and the power again.
  void updateSkin(engine::Ref* object);
  // The title bar's back button.
  void backCallback();

  void onTop(engine::Ref* sender, engine::Control::EventType event);
  void onDown(engine::Ref* sender, engine::Control::EventType event);
  void onMode1(engine::Ref* sender, engine::Control::EventType event);
  void onMode2(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onUpgrade(engine::Ref* sender, engine::Control::EventType event);
  void onUpStar(engine::Ref* sender, engine::Control::EventType event);
  void onChange(engine::Ref* sender, engine::Control::EventType event);
  void onStart(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  // The end of "TL_1": the tutorial hooks, then the click guard clears after 0.1 s.
  void completedAnimationSequenceNamed(const char* name) override;

 protected:
  MapLayer();

 private:
  // Loading and entry (MapLayer.cpp).
  void createScrollView();
  void initWithData();
  void scrollToChapter();
  void runTimeline(const char* name);
  // The short message of the text (already localised), after `delay` seconds.
  static void showText(const std::string& text, float delay = 0.0f);
  // The tutorial hooks (MapLayerGuide.cpp).
  void checkGuide();
  void removeGuideHand();
  // Chapters, stages and difficulty (MapLayerStages.cpp).
  [[nodiscard]] int chapterKey(int chapter) const;
  void selectStage(MapCheckPointCell* cell, CrossInfo* record, int chapterKey, int stage);
  void showStagePower(const CrossInfo& record);
  void enableChapterCells();
  void changeMode();
  void setModeButtonStatus();
  // The start (MapLayerStart.cpp).
  void startStory();
  void startStoryNow();
  void startPvp();
  void startEndless();
  void startVipBoss();
  [[nodiscard]] bool stageMapExists() const;
  // Hands the controller a fixed stage record and its first map row; false (logged, the start
  // refused) when either is missing.
  [[nodiscard]] bool holdFixedStage(int stageId);
  void refuseStart(const char* textKey);
  // The panel (MapLayerPanel.cpp).
  void initWeaponData();
  void initSkinData();
  void initUpgradeBtn(const UserSkin* skin);
  void showSkinFigure(const UserSkin& skin);
  [[nodiscard]] UserSkin* currentSkin() const;
  void showPower();
  void checkOpenWeapon();

  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> leftNode2_;
  engine::RefPtr<engine::Node> leftNode3_;
  engine::RefPtr<engine::Node> rightNode_;
  engine::RefPtr<engine::Node> rightNode2_;
  engine::RefPtr<engine::Node> contentNode_;
  engine::RefPtr<engine::ControlButton> topControl_;
  engine::RefPtr<engine::ControlButton> downControl_;
  engine::RefPtr<MapCheckPointCell> checkPointCCB1_;
  engine::RefPtr<MapCheckPointCell> checkPointCCB2_;
  engine::RefPtr<MapCheckPointCell> checkPointCCB3_;
  engine::RefPtr<MapCheckPointCell> checkPointCCB4_;
  engine::RefPtr<MapCheckPointCell> checkPointCCB5_;
  engine::RefPtr<engine::Label> targetLabel_;
  engine::RefPtr<engine::Label> powerLabel1_;
  engine::RefPtr<engine::Label> powerLabel2_;
  engine::RefPtr<engine::Label> recommendLabel_;
  engine::RefPtr<engine::ControlButton> modeControl1_;
  engine::RefPtr<engine::ControlButton> modeControl2_;
  engine::RefPtr<engine::ControlButton> battleControl_;
  engine::RefPtr<WeaponCell> weaponCCB1_;
  engine::RefPtr<WeaponCell> weaponCCB2_;
  engine::RefPtr<WeaponCell> weaponCCB3_;
  engine::RefPtr<WeaponCell> weaponCCB4_;
  engine::RefPtr<engine::Sprite> lockSprite_;
  engine::RefPtr<engine::Node> powerNode_;
  engine::RefPtr<engine::Node> powerNode2_;
  engine::RefPtr<engine::ControlButton> upgradeControl_;
  engine::RefPtr<engine::ControlButton> upStarControl_;
  engine::RefPtr<engine::ControlButton> changeControl_;
  engine::RefPtr<engine::ControlButton> startControl_;
  engine::RefPtr<engine::Node> heroImageNode_;
  engine::RefPtr<engine::Sprite> ratingSprite_;
  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<engine::Sprite> starSprite1_;
  engine::RefPtr<engine::Sprite> starSprite2_;
  engine::RefPtr<engine::Sprite> starSprite3_;
  engine::RefPtr<engine::Sprite> starSprite4_;
  engine::RefPtr<engine::Sprite> starSprite5_;

  engine::RefPtr<engine::ScrollView> scrollView_;
  int crossMode_ = kNormal;
  int bcrossId_ = 1;
  int maxBcrossId_ = 0;
  int costDiamond_ = 0;
  EM_MAPLAYER_TIMELINE mode_ = EM_MAPLAYER_TIMELINE_MAP;
  MapCheckPointCell* selectedCheckPoint_ = nullptr;
  MapCell* selectedMapCell_ = nullptr;
  bool isReturnToMain_ = false;
  engine::RefPtr<engine::LabelAtlas> powerDigits_;
  engine::RefPtr<engine::LabelAtlas> recommendDigits_;
};
