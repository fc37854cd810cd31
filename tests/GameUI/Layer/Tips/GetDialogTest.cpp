// The goods dialogs and the message toast as the grants use them: what they were asked to
// show, where they lie, and a message replacing another.
#include "GameUI/Layer/Tips/GetDialog.h"

#include <gtest/gtest.h>

#include <map>

#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

class TipsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene.get());
  }
  void TearDown() override {
    scene.reset();
    engine::AutoreleasePool::getInstance()->clear();
  }
  engine::RefPtr<engine::Scene> scene;
};

TEST_F(TipsDialogTest, ThePairFormSkipsEmptyIdsAndAddsEqualOnes) {
  struct Case {
    int pairs[8];
    std::map<int, int> goods;
  };
  const Case cases[] = {
      {{3, 2, 3, 5, 0, 9, 0, 0}, {{3, 7}}},
      {{0, 1, 0, 2, 0, 3, 0, 4}, {}},
      {{501, 1, 2, 10, 1, 100, 0, 0}, {{1, 100}, {2, 10}, {501, 1}}},
  };
  for (const Case& c : cases) {
    const int* p = c.pairs;
    GetDialog* dialog = GetDialog::showGetDialog(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGoods(), c.goods);
    EXPECT_EQ(dialog->getParent(), scene.get());
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(0, 0));
    dialog->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialog->getParent(), nullptr) << "the OK button closes it";
  }
}

TEST_F(TipsDialogTest, ANewMessageReplacesTheOneShownAndDropsItsCallback) {
  int firstDone = 0;
  int secondDone = 0;
  PopUpDialog* toast = PopUpDialog::getInstance();
  toast->showMessage("first", [&firstDone] { ++firstDone; });
  toast->showMessage("second", [&secondDone] { ++secondDone; });
  EXPECT_EQ(toast->getText(), "second");
  EXPECT_EQ(toast->getParent(), scene.get());
  for (int frame = 0; frame < 3 * 60; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1) << "the second message ran its course";
  EXPECT_EQ(toast->getParent(), nullptr);
  toast->showMessage("");
  EXPECT_EQ(toast->getParent(), nullptr) << "an empty text shows nothing";
}

TEST_F(TipsDialogTest, AMessageWaitingForItsDelayIsGoneWithTheOneThatReplacesItOrWithDestroy) {
  auto runSeconds = [](float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame)
      engine::Director::getInstance()->mainLoop(1.0f / 60);
  };
  PopUpDialog* toast = PopUpDialog::getInstance();
  int lateDone = 0;
  toast->showMessage(
      "late", [&lateDone] { ++lateDone; }, 2.0f, 1.0f);
  toast->destroy();
  runSeconds(1.5f);
  EXPECT_EQ(toast->getParent(), nullptr) << "destroyed before its delay ended";

  toast->showMessage("late", {}, 2.0f, 1.0f);
  toast->showMessage("now");
  runSeconds(2.5f);
  EXPECT_EQ(toast->getParent(), nullptr) << "the replacing message ends after its own 2 s";
  EXPECT_EQ(toast->getText(), "now");
  EXPECT_EQ(lateDone, 0);
}

}  // namespace
