// The small timed button at the side of the lobby, read from "OnlineCellLayer" (root class
// "OnlineCellLayer", with the red dot cell "TipDialog"), of one of three kinds:
//   1 the day's online-time reward: a countdown to the next step ("TL1"), then the step to claim
//     ("TL2", the claim badge); hidden once every step of the day is claimed;
//   2 the world-boss countdown until today's window ("TL3"), then the window open or over
//     ("TL4"; once over, the picture of the finished boss and the badge while its reward waits);
//   3 the rewarded video ("TL_Play"): hidden while today's videos are used up and for 600 s after
//     each video, a watched video grants 20 diamonds.
//
// Bound members: "timeNode" (its tag-1 child is the time label), "onlineControl" (the button;
// its tag-2 child is the claim badge, its tag-3 child the world-boss picture), "Particle".
// Selector: "onOnline". The countdowns tick once a second while the cell is in a running scene.
//
// The video's "shop_play_time" is written when the video has been watched, so a video that is
// refused or fails does not hide the cell; a refused video clears the click guard at once.
//
// Owned through reference counting (autoreleased by `createInstance`); its parent holds it. GL
// thread only.
#pragma once

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/TipsPoint.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ParticleSystemQuad.h"

enum EM_ONLINECELL_TYPE {
  ONLINECELL_ONLINE = 1,
  ONLINECELL_WORLD_BOSS = 2,
  ONLINECELL_VIDEO = 3,
};

class OnlineCell : public Screen<OnlineCell> {
 public:
  static constexpr const char* kFileName = "OnlineCellLayer";
  static constexpr const char* kClassName = "OnlineCellLayer";
  static constexpr int kTimeLabelTag = 1;
  static constexpr int kBadgeTag = 2;
  static constexpr int kBossPictureTag = 3;
  // Seconds after a video before the video button shows again.
  static constexpr int kVideoPause = 600;
  static constexpr int kVideoDiamonds = 20;

  CREATE_FUNC(OnlineCell)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders() {
    return {{TipsPoint::kClassName, CCBLayerLoader<TipsPoint>::loader()}, ownLoader()};
  }
  // A new cell of the kind; null (logged) when its file cannot be read.
  [[nodiscard]] static OnlineCell* createInstance(EM_ONLINECELL_TYPE type);

  void setCellType(EM_ONLINECELL_TYPE type) { type_ = type; }
  EM_ONLINECELL_TYPE getCellType() const { return type_; }
  int getCountdown() const { return countdown_; }
  int getStep() const { return step_; }
  [[nodiscard]] bool isClaimable() const { return claimable_; }

  // Kind 1: the first of today's unclaimed steps that `seconds` (counted toward the current
  // step) has not passed; the cell hides when there is none.
  void initOnline(int seconds);
  void updateOnlineTime(float elapsed);
  // Every step claimed by a bought pack: counted again from 0.
  void receiveAllRewords();
  // Kind 2.
  void initWorldBoss();
  void updateWorldTime(float elapsed);
  // Kind 3.
  void initVideo();
  void updateVideoTime(float elapsed);

  void onOnline(engine::Ref* sender, engine::Control::EventType event);

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

 protected:
  OnlineCell() = default;

 private:
  void claimOnline();
  void playVideo();
  void onVideoWatched();
  void runTimeline(const char* name);
  void setBadgeVisible(bool visible);
  void showTime(int seconds);
  void startTimer(void (OnlineCell::*tick)(float), const char* key);

  engine::RefPtr<engine::Node> timeNode_;
  engine::RefPtr<engine::ControlButton> onlineControl_;
  engine::RefPtr<engine::ParticleSystemQuad> particle_;
  int countdown_ = 0;
  int step_ = 0;
  bool claimable_ = false;
  EM_ONLINECELL_TYPE type_ = ONLINECELL_ONLINE;
};
