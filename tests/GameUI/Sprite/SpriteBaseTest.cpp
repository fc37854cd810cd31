// The battle sprite base: its own bounding-box rule, the script-target lookup and the
// live-object register.
#include "GameUI/Sprite/SpriteBase.h"

#include <gtest/gtest.h>

#include <string>

#include "Util/CheckMemory.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {

class PlainSprite : public SpriteBase {
 public:
  PlainSprite() = default;
};

class SpriteBaseTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The lookup is static and so outlives a test, and the one installed below captures a local
    // sprite by reference; left in place it would refer to a variable that is gone.
    SpriteBase::setTargetLookup(nullptr);
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(SpriteBaseTest, BoundingBoxIsPositionLessAnchorWithContentSizeOnly) {
  struct Case {
    const char* what;
    bool ignoreAnchor;
    float scale;
    float rotation;
    engine::Rect expected;
  };
  // With the anchor at (0.5, 0) and a width of 40, x is 100 - 0.5 x 40 = 80 and y stays 50;
  // ignoring the anchor leaves x at 100. The last row expects the unscaled, unrotated box despite
  // scale -2 and rotation 30.
  const Case cases[] = {
      {"anchor applied", false, 1.0f, 0.0f, {80, 50, 40, 60}},
      {"anchor ignored for positioning", true, 1.0f, 0.0f, {100, 50, 40, 60}},
      {"scale and rotation left out", false, -2.0f, 30.0f, {80, 50, 40, 60}},
  };
  for (const Case& c : cases) {
    engine::RefPtr<PlainSprite> sprite = engine::makeRef<PlainSprite>();
    sprite->setPosition(100, 50);
    sprite->setContentSize(engine::Size(40, 60));
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    sprite->ignoreAnchorPointForPosition(c.ignoreAnchor);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    // Calling through the base class shows that the sprite's own rule is also reached by code that
    // knows it only as a Node.
    const engine::Node& asNode = *sprite;
    const engine::Rect box = asNode.getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, c.expected.origin.x) << c.what;
    EXPECT_FLOAT_EQ(box.origin.y, c.expected.origin.y) << c.what;
    EXPECT_FLOAT_EQ(box.size.width, c.expected.size.width) << c.what;
    EXPECT_FLOAT_EQ(box.size.height, c.expected.size.height) << c.what;
  }
}

TEST_F(SpriteBaseTest, ScriptTargetsComeFromTheInstalledLookup) {
  engine::RefPtr<PlainSprite> boss = engine::makeRef<PlainSprite>();
  engine::RefPtr<PlainSprite> asker = engine::makeRef<PlainSprite>();
  EXPECT_EQ(asker->getTargetByName("boss"), nullptr) << "no lookup installed";
  SpriteBase::setTargetLookup([&](const std::string& name) -> SpriteBase* {
    return name == "boss" ? boss.get() : nullptr;
  });
  EXPECT_EQ(asker->getTargetByName("boss"), boss.get());
  EXPECT_EQ(asker->getTargetByName("nobody registered this"), nullptr);
}

TEST_F(SpriteBaseTest, ASpriteIsInTheLiveObjectRegisterWhileItLives) {
  CheckMemory* live = CheckMemory::getInstance();
  // Only the difference is checked, since other registered objects may already be alive.
  const int before = live->getObjCount();
  {
    engine::RefPtr<PlainSprite> sprite = engine::makeRef<PlainSprite>();
    EXPECT_EQ(live->getObjCount(), before + 1);
    EXPECT_EQ(sprite->getX(), 0.0f);
    EXPECT_EQ(sprite->getY(), 0.0f);
    EXPECT_EQ(sprite->getprotectPlay(), 0);
  }
  // The RefPtr has left its scope, and its release must have taken the sprite out of the register.
  EXPECT_EQ(live->getObjCount(), before);
}

}  // namespace
