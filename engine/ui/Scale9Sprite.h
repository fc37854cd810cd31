// A picture stretched to any size in nine pieces (nine-patch): the corners keep their size,
// the edges stretch along one side and the centre along both. The cap insets are the centre
// piece in the frame's points; when none are given the centre third of each side stretches.
// The content size is the preferred size (the frame's size until one is set). A missing file
// shows the labelled box. Anchor: the centre.
//
// Ownership: retains its frame. GL thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Scale9Sprite : public Node, public Drawable {
 public:
  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
  static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                 const Rect& capInsets = Rect());

  ~Scale9Sprite() override;
  bool init() override;

  // Shows another picture, keeping the preferred size when one was set.
  bool setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  const std::string& getResourceName() const { return resourceName_; }
  Size getOriginalSize() const;

  // The preferred size is the content size; once set, it no longer follows the frame.
  void setContentSize(const Size& size) override;
  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  // The centre piece in effect.
  Rect getCapInsets() const;

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  Scale9Sprite();

 private:
  static Scale9Sprite* createShowing(SpriteFrame* frame, const Rect& capInsets,
                                     const std::string& resourceName);

  RefPtr<SpriteFrame> frame_;
  std::string resourceName_;
  Rect capInsets_;
  bool hasPreferredSize_ = false;
};

}  // namespace engine
