// The battle's links to its battle screen: the screen layer (screen coordinates) and the
// scrolling map layer the sprites go on, the screen's face for its camera and heads-up display,
// the view over the map, what the camera reads (the map's width, the boss marker's x, the
// map-end hold, the boss pan's end), the goal tips and arrow of the level scripts, the gust, the
// big skill's layer, and the joystick and the minimap made for the screen. The battle controller
// holds one for a battle and reaches the screen only through it.
//
// Ownership: it holds the layers, the gust, the goal arrow, the big skill's layer, the joystick
// and the minimap; the screen's face is not owned (the screen layer keeps it alive) and goes
// whenever the layers go or change. GL thread only.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class BattleJoystick;
class BattleMinimap;
class BattleScenePresenter;
class BattleScreen;

class BattleScreenLinks {
 public:
  // The battle screen's children that pause with the battle, by tag.
  static constexpr int kPausedScreenChildTags[] = {301, 3005, 679};

  // ---- the layers and the screen ----
  // New layers drop the screen face of the old ones.
  void setLayers(engine::Node* screenLayer, engine::Node* mapLayer);
  [[nodiscard]] engine::Node* getScreenLayer() const { return screenLayer_.get(); }
  [[nodiscard]] BattleScreen* getScreen() const { return screen_; }
  void setScreen(BattleScreen* screen) { screen_ = screen; }
  // Adds a node to the screen layer at that z order (to the running scene while none is set).
  void addToScreen(engine::Node* node, int zOrder) const;
  // Adds a node to the map layer; refused (noted) while none is set.
  void addToMap(engine::Node* node) const;
  // Room on the map layer for `nodes` more nodes, beside those asked for before on the same
  // layer (the stock of damage numbers, the drop pool's pieces): adding that many allocates
  // nothing. Nothing while none is set.
  void makeRoomOnMap(std::size_t nodes);
  // The screen layer (whose own pause stops only its item cool-downs) and its children of
  // kPausedScreenChildTags pause or resume with the battle.
  void pauseScreen(bool pause) const;
  // The camera's and the minimap's step of a frame step; the camera stands while it is held
  // (a zoom of the map moves the map meanwhile).
  void move(float dt, bool cameraHeld) const;

  // ---- the view and the camera ----
  float getNowMapX() const { return nowMapX_; }
  float getNowMapY() const { return nowMapY_; }
  void setMapView(float nowMapX, float nowMapY);
  float getMapWidth() const { return mapWidth_; }
  void setMapWidth(float mapWidth) { mapWidth_ = mapWidth; }
  float getBossX() const { return bossX_; }
  void setBossX(float bossX) { bossX_ = bossX; }
  int getMapEnd() const { return mapEnd_; }
  void setMapEnd(int mapEnd) { mapEnd_ = mapEnd; }
  [[nodiscard]] bool getBossMoveEnd() const { return bossMoveEnd_; }
  void setBossMoveEnd(bool bossMoveEnd) { bossMoveEnd_ = bossMoveEnd; }

  // ---- what the battle shows on the screen ----
  [[nodiscard]] bool getShowGoalTip() const { return showGoalTip_; }
  void setShowGoalTip(bool show) { showGoalTip_ = show; }
  [[nodiscard]] engine::Node* getGoalSprite() const { return goalSprite_.get(); }
  void setGoalSprite(engine::Node* goalSprite) { goalSprite_ = goalSprite; }
  [[nodiscard]] engine::Node* getGust() const { return gust_.get(); }
  void setGust(engine::Node* gust) { gust_ = gust; }
  [[nodiscard]] engine::Node* getBigSkill() const { return bigSkill_.get(); }
  void setBigSkill(engine::Node* bigSkill) { bigSkill_ = bigSkill; }

  // ---- the joystick and the minimap ----
  // The screen gets a new joystick and a new minimap from the presenter, each held beside its
  // face; a joystick without its configured pictures is not made (warned).
  void makeControls(BattleScreen& screen, BattleScenePresenter* screens);
  [[nodiscard]] engine::Node* getJoystick() const { return joystickNode_.get(); }
  [[nodiscard]] engine::Node* getMiniMap() const { return minimapNode_.get(); }
  // The joystick's pull direction, `BattleJoystick::kAtRest` without a joystick.
  float getDirection() const;
  // The node the minimap's pins go on, or null without a minimap.
  [[nodiscard]] engine::Node* getMinimapPins() const;
  void addMinimapPin(engine::Node* node) const;
  // Takes a pin off the minimap; without one off whatever holds it.
  void removeMinimapPin(engine::Node* node) const;

  // A new battle screen's section: no goal arrow, no map-end hold, no boss marker, the goal tips
  // shown and the boss pan not ended.
  void startSection();
  // Lets go of the layers, the screen, the gust, the joystick and the minimap, and takes the big
  // skill's layer off the map.
  void release();

 private:
  engine::RefPtr<engine::Node> screenLayer_;
  engine::RefPtr<engine::Node> mapLayer_;
  // The room asked for on the map layer since it was set.
  std::size_t mapRoom_ = 0;
  BattleScreen* screen_ = nullptr;
  engine::RefPtr<engine::Node> bigSkill_;
  float nowMapX_ = 0.0f;
  float nowMapY_ = 0.0f;
  float mapWidth_ = 0.0f;
  float bossX_ = 0.0f;
  int mapEnd_ = 0;
  bool bossMoveEnd_ = false;
  bool showGoalTip_ = true;
  engine::RefPtr<engine::Node> gust_;
  engine::RefPtr<engine::Node> goalSprite_;
  engine::RefPtr<engine::Node> joystickNode_;
  BattleJoystick* joystick_ = nullptr;
  engine::RefPtr<engine::Node> minimapNode_;
  BattleMinimap* minimap_ = nullptr;
};
