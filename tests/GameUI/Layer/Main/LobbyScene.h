// A fixture base for the lobby's tests: the running scene with the writable folder's Resources
// searched first (where a test writes its properties), and the lobby opened on it.
#pragma once

#include <gtest/gtest.h>

#include "GameUI/Layer/Main/MainLayer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace lobby_test {

class LobbyScene : public engine_testing::RunningScene {
 protected:
  // Frames until the entry timeline ("TL_1" or "TL_3", 0.2 s) has ended and the guard cleared.
  static constexpr int kEntryFrames = 30;

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths(
        {testing_support::writableDir() + "Resources", "Resources"});
  }

  // A new lobby shown on the scene, its entry played.
  void openLobby() {
    lobby_ = MainLayer::createInstance();
    ASSERT_NE(lobby_, nullptr);
    show(lobby_.get());
    frames(kEntryFrames);
  }

  engine::RefPtr<MainLayer> lobby_;
};

}  // namespace lobby_test
