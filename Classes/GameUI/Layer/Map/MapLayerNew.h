// A simpler form of the story map and its preparation panel, read from the world map's own file
// "MapLayer" (its root class "MapLayer" made as this class). It binds the map's members but the
// hell lock, "leftNode3", "powerNode2" and "recommendLabel", and spells the battle button
// "battlecControl" (so that button is bound under no member; its handler still is).
//
// On loading: the title bar (title 2, its back button calling `backCallback`), a list of the
// ten chapter cells (no callbacks), the five stage cells of the newest opened stage's chapter
// (chapter 1 while no stage is open), the skin in use and the equipment. A stage cell's tap
// shows that stage's recommended power and name on the panel; the stage is not handed to the
// battle controller, so the start plays the stage the controller holds.
//
// Modes (`EM_MAPLAYER_TIMELINE` 0 to 2): entering plays 0 ("TL_1"), the battle button 1
// ("TL_3"); back in mode 1 plays 2 ("TL_2") and re-arms the title bar's back button, in any
// other mode it pops the scene. The start (click-guarded: a second tap spends nothing) needs a
// stage held by the controller: below its recommended power a prompt (kind 6) offers to start
// anyway (its right button) and clears the guard when it closes; otherwise the pre-battle
// items are spent once and the battle starts. The skin buttons push the skin screen; the list
// arrows and the difficulty switch do nothing.
//
// Owned through reference counting (autoreleased by `createInstance`); its scene retains it. GL
// thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Map/MapCell.h"
#include "GameUI/Layer/Map/MapCheckPointCell.h"
#include "GameUI/Layer/Map/MapLayer.h"
#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TopCell.h"
#include "GameUI/Layer/Weapon/WeaponCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

class CrossInfo;

namespace engine {
class EventCustom;
}

class MapLayerNew : public Screen<MapLayerNew> {
 public:
  static constexpr const char* kFileName = "MapLayer";
  static constexpr const char* kClassName = "MapLayer";
  static constexpr int kChapters = 10;
  static constexpr int kStages = 5;
  static constexpr int kSlots = 4;
  static constexpr float kChapterGap = 10.0f;
  static constexpr float kPowerFontSize = 20.0f;

  CREATE_FUNC(MapLayerNew)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // Stores the mode and runs its timeline (modes 0 to 2 only have one).
  void playTimeLine(EM_MAPLAYER_TIMELINE mode);
  [[nodiscard]] EM_MAPLAYER_TIMELINE getMode() const { return mode_; }
  // Fills the five stage cells of a chapter key and shows its first stage on the panel.
  void initMCrossData(int chapter);
  // Shows a stage cell's record on the panel; nothing for null.
  void clickMapPointCell(CrossInfo* record);
  // The chapter-change event: its user data points at the chapter key; an event without
  // user data changes nothing.
  void updateCrossInfo(engine::EventCustom* event);
  void backCallback();

  [[nodiscard]] engine::ScrollView* getChapterList() const { return scrollView_.get(); }
  [[nodiscard]] MapCheckPointCell* getStageCell(int stage) const;
  [[nodiscard]] engine::Label* getPowerLabel() const { return powerLabel_.get(); }

  void onTop(engine::Ref* sender, engine::Control::EventType event);
  void onDown(engine::Ref* sender, engine::Control::EventType event);
  void onMode1(engine::Ref* sender, engine::Control::EventType event);
  void onMode2(engine::Ref* sender, engine::Control::EventType event);
  void onBattle(engine::Ref* sender, engine::Control::EventType event);
  void onUpgrade(engine::Ref* sender, engine::Control::EventType event);
  void onUpStar(engine::Ref* sender, engine::Control::EventType event);
  void onStart(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;

 protected:
  MapLayerNew() = default;

 private:
  void initWithData();
  void createChapterList();
  // The recommended power, the stage's name and the player's power of a record.
  void showStage(const CrossInfo& record);
  void initSkinData();
  void initWeaponData();
  void showPower();
  [[nodiscard]] WeaponCell* weaponCell(int slot) const;
  // Spends the pre-battle items once and starts the stage held by the controller.
  void startNow();
  void pushSkinScreen();

  engine::RefPtr<engine::Sprite> bgSprite_;
  engine::RefPtr<engine::Node> topNode_;
  engine::RefPtr<TopCell> topCCB_;
  engine::RefPtr<engine::Node> leftNode_;
  engine::RefPtr<engine::Node> leftNode2_;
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
  engine::RefPtr<engine::ControlButton> modeControl1_;
  engine::RefPtr<engine::ControlButton> modeControl2_;
  engine::RefPtr<engine::ControlButton> battlecControl_;
  engine::RefPtr<WeaponCell> weaponCCB1_;
  engine::RefPtr<WeaponCell> weaponCCB2_;
  engine::RefPtr<WeaponCell> weaponCCB3_;
  engine::RefPtr<WeaponCell> weaponCCB4_;
  engine::RefPtr<engine::Node> powerNode_;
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
  EM_MAPLAYER_TIMELINE mode_ = EM_MAPLAYER_TIMELINE_MAP;
  engine::RefPtr<engine::Label> powerLabel_;
};
