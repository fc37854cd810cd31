// The process-wide cache of sprite frames by name. Sprite sheets are property lists (see
// FORMAT.md: a "frames" dict, with "metadata" naming the texture);
// their frames are added under their names, the texture found next to the sheet. The cache
// holds one reference per frame. A name asked for that is not cached answers null and logs.
// GL thread only.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Adds the frames of a sheet; the texture is the sheet's "textureFileName" beside the sheet,
  // or the sheet's name with ".png". Answers false (logged) when the sheet has no frames: a
  // note for a missing sheet, a warning naming a damaged one. An entry of "frames" that is no
  // frame description is left out with a warning naming the sheet.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // Whether a frame is cached under the name (without the log line of a failed lookup).
  bool hasSpriteFrame(const std::string& name) const;
  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();

 private:
  SpriteFrameCache();
  bool addFrames(const std::string& plist, const ValueMap& sheet, Texture2D* texture);

  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_map<std::string, std::set<std::string>> framesOfSheet_;
};

}  // namespace engine
