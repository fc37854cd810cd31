// A running scene for armature tests, with the writable folder searched first so that a test
// can write its own armature files under "armature/", and a small soldier armature:
//
// - bones "body" (root, at (0, 40)), "arm" (child of "body" at (10, 20), a 20 x 6 collider
//   from its shoulder), "gun" (child of "arm" at (20, 0), two sprite displays "gun_a.png" and
//   "gun_b.png" that no sheet holds, so they show as labelled boxes);
// - movements, in this order: "wait" (loops, 10 frames, no key frames), "attack" (20 frames,
//   the arm turns from 0 to 90 degrees over frames 0..10, raising "onCollision" on the arm at
//   frame 10; the gun switches to display 1 at frame 15), "run" (loops, 6 frames, "step" on
//   the body at frame 3).
#pragma once

#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/support/RunningScene.h"
#include "support/TestEnvironment.h"

namespace engine_testing {

constexpr const char* kSoldierFile = R"({
  "armatures": [{
    "name": "soldier",
    "bones": [
      {"name": "body", "y": 40},
      {"name": "arm", "parent": "body", "x": 10, "y": 20, "z": 2,
       "colliders": [[[0, -3], [20, -3], [20, 3], [0, 3]]]},
      {"name": "gun", "parent": "arm", "x": 20, "z": 3,
       "displays": [{"type": "sprite", "name": "gun_a.png"},
                    {"type": "sprite", "name": "gun_b.png"}]}
    ],
    "movements": [
      {"name": "wait", "duration": 10, "loop": true},
      {"name": "attack", "duration": 20, "bones": [
        {"name": "arm", "frames": [
          {"frame": 0},
          {"frame": 10, "rotation": 90, "event": "onCollision"}]},
        {"name": "gun", "frames": [{"frame": 0}, {"frame": 15, "display": 1}]}]},
      {"name": "run", "duration": 6, "loop": true, "bones": [
        {"name": "body", "frames": [{"frame": 0}, {"frame": 3, "event": "step"}]}]}
    ]
  }]
})";

class ArmatureFixture : public RunningScene {
 protected:
  struct MovementEvent {
    engine::MovementEventType type;
    std::string movement;
  };
  struct FrameEvent {
    std::string bone;
    std::string event;
    int originFrame;
  };

  void SetUp() override {
    RunningScene::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testing_support::writableDir(), "Resources/"});
    ASSERT_TRUE(files->createDirectory(testing_support::writableDir() + "armature"));
    writeFile("armature/soldier.ExportJson", kSoldierFile);
  }

  void writeFile(const std::string& path, const std::string& text) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        text, testing_support::writableDir() + path));
  }

  // Loads the soldier, makes one in the running scene and records its events.
  engine::Armature* showSoldier() {
    EXPECT_TRUE(manager()->addArmatureFileInfo("armature/soldier.ExportJson"));
    engine::Armature* armature = engine::Armature::create("soldier");
    if (!armature)
      return nullptr;
    record(armature);
    return show(armature);
  }

  void record(engine::Armature* armature) {
    armature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string& movement) {
          movementEvents.push_back({type, movement});
        });
    armature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* bone, const std::string& event, int origin, int) {
          frameEvents.push_back({bone->getName(), event, origin});
        });
  }

  int countMovementEvents(engine::MovementEventType type) const {
    int count = 0;
    for (const MovementEvent& event : movementEvents) count += event.type == type ? 1 : 0;
    return count;
  }

  static engine::ArmatureDataManager* manager() {
    return engine::ArmatureDataManager::getInstance();
  }

  std::vector<MovementEvent> movementEvents;
  std::vector<FrameEvent> frameEvents;
};

}  // namespace engine_testing
