// A node that shows a picture: a whole image file, a part of one, or a frame of the
// sprite-frame cache. Its content size is the frame's untrimmed size and its anchor the
// centre. A file that is missing still makes a sprite: it shows a labelled box of the
// placeholder's size (see Texture2D), and its content size may be set to the size the picture
// should have had. An empty file name or an unknown frame name makes no sprite (null, logged).
//
// Ownership: retains its frame and, through it, the texture. GL thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

struct ImagePaint;

class SpriteFrame;
class Texture2D;

class Sprite : public Node, public Drawable {
 public:
  // A sprite that shows nothing until it is given a picture.
  static Sprite* create();
  static Sprite* create(const std::string& file);
  // A part of the file, in its pixels from the top left.
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);

  ~Sprite() override;
  bool init() override;
  bool initWithSpriteFrame(SpriteFrame* frame);

  // Shows the whole of a file or texture (content size follows); false when there is none.
  bool setTexture(const std::string& file);
  bool setTexture(Texture2D* texture);
  Texture2D* getTexture() const;
  // Shows another part of the current texture.
  void setTextureRect(const Rect& rect, bool rotated = false);
  Rect getTextureRect() const;
  void setSpriteFrame(SpriteFrame* frame);
  // Unknown names leave the sprite as it is (logged).
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }
  // The file or frame name the sprite shows ("" when empty).
  const std::string& getResourceName() const { return resourceName_; }
  // True when the picture shown is a placeholder for a missing file.
  bool isShowingPlaceholder() const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Canvas& canvas, const AffineTransform& nodeToCanvas) const override;

 protected:
  Sprite();
  // Lets a derived sprite change how its picture is painted (its colour rule).
  virtual void adjustPaint(ImagePaint& /*paint*/) const {}

 private:
  void showFrame(SpriteFrame* frame, const std::string& resourceName);

  RefPtr<SpriteFrame> frame_;
  std::string resourceName_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
