/*
 * Finds bones and movements by name, scanning each list from its start: the first exact match
 * wins, and a miss gives null or -1.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

const BoneData* ArmatureData::findBone(const std::string& boneName) const {
  for (const BoneData& bone : bones) {
    if (bone.name == boneName)
      return &bone;
  }
  return nullptr;
}

int ArmatureData::findMovement(const std::string& movementName) const {
  for (std::size_t i = 0; i < movements.size(); ++i) {
    if (movements[i].name == movementName)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
