// Shows a sprite's pictures in turn: the frames one after the other, each for the same time
// (the action lasts frames x delay), on a Sprite target (any other target is left alone).
// With `restoreOriginalFrame` the picture the sprite showed when the action started comes back
// when the action stops, so a repeated run ends each round on the sprite's own picture.
//
// Retains its frames. GL thread only.
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/SpriteFrame.h"

namespace engine {

class Animate : public ActionInterval {
 public:
  using Frames = std::vector<RefPtr<SpriteFrame>>;

  // Null for no frames (logged); null frames in the list are skipped.
  static Animate* create(const Frames& frames, float delayPerFrame, bool restoreOriginalFrame);

  Animate(Frames frames, float delayPerFrame, bool restoreOriginalFrame);
  void startWithTarget(Node* target) override;
  void update(float progress) override;
  void stop() override;

  std::size_t getFrameCount() const { return frames_.size(); }

 private:
  Frames frames_;
  bool restoreOriginalFrame_;
  RefPtr<SpriteFrame> originalFrame_;
};

}  // namespace engine
