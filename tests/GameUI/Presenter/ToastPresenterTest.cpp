// The message presenter shows the text as the toast with the toast's standard settings.
#include "GameUI/Presenter/ToastPresenter.h"

#include <gtest/gtest.h>

#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

TEST(ToastPresenterTest, AMessageIsShownAsTheToastWithItsDefaults) {
  engine::Scene* scene = engine::Scene::create();
  // The toast is expected as a child of the running scene, so a scene has to run before the
  // message is presented.
  engine::Director::getInstance()->runWithScene(scene);
  ToastPresenter::getInstance()->presentMessage("a chapter opens");
  PopUpDialog* toast = PopUpDialog::getInstance();
  EXPECT_EQ(toast->getParent(), scene);
  EXPECT_EQ(toast->getText(), "a chapter opens");
  EXPECT_FLOAT_EQ(toast->getShowSeconds(), PopUpDialog::kDefaultSeconds);
  EXPECT_EQ(toast->getColour(), engine::Color3B::WHITE);
  // The toast is reached through a shared instance, so it is taken down here instead of being left
  // for a later test.
  toast->destroy();
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
