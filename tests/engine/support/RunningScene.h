// A fixture base for engine tests that need nodes in a running scene: an 800 x 480 design
// view, a scene run by the director (after one frame it is the running scene), frames of a
// fixed step, nodes added to the scene, and touches on it.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine_testing {

class RunningScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::GLView* view = engine::GLView::create("test");
    view->setFrameSize(800, 480);
    view->setDesignResolutionSize(800, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    frame(0.0f);
  }

  // One frame of the director's loop (it also drains the autorelease pool).
  void frame(float dt = kFrame) { director->mainLoop(dt); }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) frame(dt);
  }
  // Adds a node to the running scene and answers it.
  template <typename T>
  T* show(T* node) {
    scene->addChild(node);
    return node;
  }
  // One touch that begins and ends at the points, then a frame.
  void touch(const engine::Vec2& began, const engine::Vec2& ended) {
    director->getEventDispatcher()->dispatchTouchBegan(1, began);
    director->getEventDispatcher()->dispatchTouchEnded(1, ended);
    frame();
  }

  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = nullptr;
};

}  // namespace engine_testing
