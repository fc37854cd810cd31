/*
 * Builds one figure out of nested armatures. create runs init, which loads the armature files
 * first so that playing() can then create armatures by name, sets up the body and hands each entry
 * of kParts to hangPart. Missing files, parts or bones are only logged; init fails only when the
 * white layer itself cannot be set up.
 */
#include "Util/TestLayer.h"

#include <new>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kBody = "max";
constexpr const char* kFolder = "armature/test/";
// A part added to kParts needs its name here too, because init loads the files of these names
// only.
constexpr const char* kArmatures[] = {"max",        "max_shou1", "max_yaodai", "max_tou",
                                      "max_shenti", "max_shou2", "max_tui"};
// Each part, the movement it plays and the bone of the body it hangs on.
struct Part {
  const char* armature;
  int movement;
  const char* bone;
};
// Part and bone share a name except for max_shenti, which hangs on max_xiong; max_tui alone plays
// movement 0.
constexpr Part kParts[] = {{"max_tou", 1, "max_tou"},      {"max_tui", 0, "max_tui"},
                           {"max_shenti", 1, "max_xiong"}, {"max_shou2", 1, "max_shou2"},
                           {"max_shou1", 1, "max_shou1"},  {"max_yaodai", 1, "max_yaodai"}};
constexpr int kPartDisplay = 1;
const engine::Vec2 kBodyPosition(400, 240);

// The armature of that name playing its movement at speed 1, or null (logged).
engine::Armature* playing(const char* name, int movement) {
  engine::Armature* armature = engine::Armature::create(name);
  if (!armature) {
    LOG_WARNING("the test figure's armature %s is missing", name);
    return nullptr;
  }
  armature->getAnimation()->setSpeedScale(1.0f);
  armature->getAnimation()->playWithIndex(movement);
  return armature;
}

}  // namespace

TestLayer* TestLayer::create(int /*number*/) {
  auto* layer = new (std::nothrow) TestLayer();
  // The nothrow new answers null instead of throwing, so the pointer is tested before init.
  // Deleting null does nothing, which lets both failures share the code below.
  if (layer && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool TestLayer::init() {
  if (!initWithColor(engine::Color4B(255, 255, 255, 255)))
    return false;
  for (const char* name : kArmatures) {
    // For "max_tou" this gives "armature/test/max_tou/max_tou.ExportJson".
    const std::string file = std::string(kFolder) + name + "/" + name + ".ExportJson";
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file))
      LOG_WARNING("the test figure's file %s cannot be read", file.c_str());
  }
  engine::Armature* body = playing(kBody, 0);
  // Still a success: create answers a plain white layer without a figure.
  if (!body)
    return true;
  body->setPosition(kBodyPosition);
  addChild(body, kBodyZOrder);
  for (const Part& part : kParts) hangPart(body, part.armature, part.movement, part.bone);
  return true;
}

void TestLayer::hangPart(engine::Armature* body, const char* part, int movement,
                         const char* boneName) {
  engine::Bone* bone = body->getBone(boneName);
  engine::Armature* armature = playing(part, movement);
  // A missing armature is logged twice, by playing() and here; a missing bone only here.
  if (!bone || !armature) {
    LOG_WARNING("the test figure's part %s has no place on %s", part, boneName);
    return;
  }
  // Both calls must use the same index, or the bone would not switch to the part just added.
  bone->addDisplay(armature, kPartDisplay);
  bone->changeDisplayWithIndex(kPartDisplay, true);
}
