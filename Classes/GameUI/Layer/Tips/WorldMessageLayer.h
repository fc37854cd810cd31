// The news banner: the strip across the top of the screen that scrolls the news lines from
// right to left, one at a time, the player's lines before the simulated ones. Screen file
// "WorldMessageLayer" (root class "WorldMessageLayer"); members "middleNode" (the strip, fitted
// to small screens once read) and "textNode" (the window the lines show through). No handlers.
//
// Each line is a one-line coloured text (`ColorLineLabel`, size 26, white unless the line
// carries its own colours) clipped to the text window; it starts at the window's right edge
// and moves to its own width past the left edge in 10 s, then the next line starts. When both
// queues are empty after a line the banner takes itself off its parent; the news keeper adds
// it back with the next line. Taken out of a scene the banner freezes its line: the time left
// counts down only while it is in a scene, and `continueAction` goes on from where the line
// stood with the time it had left.
//
// Ownership: reference counted; the news keeper holds it (and a scene while it shows). GL
// thread only.
#pragma once

#include <deque>
#include <string>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Service/Game/NewsBanner.h"
#include "Util/ColorLineLabel.h"
#include "engine/base/RefPtr.h"

class WorldMessageLayer : public Screen<WorldMessageLayer>, public NewsBanner {
 public:
  static constexpr const char* kFileName = "WorldMessageLayer";
  static constexpr const char* kClassName = "WorldMessageLayer";
  static constexpr float kLineSeconds = 10.0f;
  static constexpr float kFontSize = 26.0f;
  static constexpr float kLineY = 4.0f;
  static constexpr int kScrollTag = 101;

  CREATE_FUNC(WorldMessageLayer)
  static const Members& members();

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;

  void insertPlayerMessage(const std::string& line) override;
  void insertNPCMessage(const std::string& line) override;
  void continueAction() override;
  [[nodiscard]] bool isActionOver() const override { return lineFinished_; }

  // The next line from the queues, or, with none left, off the parent.
  void showNextMessage();
  // The line shown now ("" before the first) and its seconds left.
  const std::string& getLineText() const;
  float getTimeLeft() const { return timeLeft_; }
  [[nodiscard]] ColorLineLabel* getLabel() const { return label_.get(); }

 protected:
  WorldMessageLayer() = default;

 private:
  // Starts the line from the window's right edge.
  void runAction();
  void checkAction(float dt);

  engine::RefPtr<engine::Node> middleNode_;
  engine::RefPtr<engine::Node> textNode_;
  engine::RefPtr<ColorLineLabel> label_;
  bool lineFinished_ = true;
  float timeLeft_ = kLineSeconds;
  std::deque<std::string> playerLines_;
  std::deque<std::string> npcLines_;
};
