// The wingman follows its character a beat late: every `followInterval` ms it decides where to
// be (the character's centre plus the row's offset, mirrored when the character faces left)
// and spends the next interval flying there; it takes the character's facing one decision late.
//
// Each decision also looks for an enemy ahead (the side the wingman faces) when the character
// has one within 600 x 240: the one of lowest score |dx| + |dy| (|dy| x 1000 beyond `maxFloat`
// above) pulls the target up by at most `maxFloat` or down by at most `maxSink`; enemies more
// than `maxFloat` x 1.2 + 60 above or `maxSink` x 1.2 + 60 below are ignored. When there is
// none, attacks are banned from the next decision on (`setBanAttack`), so attacking decorators
// strike only at an enemy in front.
//
// An interval of 0 or less moves the wingman straight onto its target. Parameters: a
// `WingmanMoveInfo` row. GL thread only.
#pragma once

#include "GameUI/Sprite/Wingman/WingmanDecorator.h"
#include "Model/Config/WingmanMoveInfo.h"

class WingmanMove : public WingmanDecorator {
  DECLARE_CLASS(WingmanMove)

  // The character's check for an enemy near enough to look for one ahead.
  static constexpr float kSearchWidth = 600.0f;
  static constexpr float kSearchHeight = 240.0f;
  // A movement smaller than this on both axes is no flight: the wingman idles.
  static constexpr float kStillDistance = 1.0f;

  std::string getClassName() const override { return CLAZZ; }
  // Places the wingman at once (`initPoint`) after wrapping.
  [[nodiscard]] bool setWingman(WingmanBase* inner, int decoratorId) override;
  // A fresh decision, and the wingman jumps onto its target; nothing without an owner.
  void initPoint() override;
  // Flies a share of the way, idles when there, and decides anew once the interval is over.
  void move(float dt) override;
  // One decision (see the top of the file).
  void followUserRole();

  // The result of the last target search.
  [[nodiscard]] bool getNoEnemyAhead() const { return noEnemyAhead_; }
  const engine::Vec2& getMoveDelta() const { return moveDelta_; }
  const engine::Vec2& getFollowOffset() const { return followOffset_; }
  int getMoveTimer() const { return moveTimer_; }

 protected:
  [[nodiscard]] bool initInfo() override;

 private:
  // The target's vertical shift toward the best enemy ahead of the wingman; false (and no
  // shift) when there is none.
  [[nodiscard]] bool shiftTowardEnemy(engine::Vec2& target);

  engine::RefPtr<WingmanMoveInfo> info_;
  int moveTimer_ = 0;
  float lastFacing_ = 1.0f;
  engine::Vec2 followOffset_;
  engine::Vec2 moveDelta_;
  bool noEnemyAhead_ = false;
};
