/*
 * Reads sprite sheets into frames and keeps them by name for the whole process. Loading a sheet
 * picks its texture, turns each description into a SpriteFrame through the parsing helpers, and
 * stores it in `frames_`. `framesOfSheet_` records which names came from which sheet, so that a
 * sheet can later be removed as a unit. Both maps are keyed by plain strings, and a sheet must be
 * removed under the same path it was loaded with.
 */
#include "engine/ui/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/PlistReader.h"
#include "engine/ui/SpriteFrame.h"

namespace engine {

SpriteFrameCache::SpriteFrameCache() = default;
namespace {

// Every number in a text such as "{{1,2},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> numbers;
  const char* cursor = text.c_str();
  while (*cursor) {
    char* end = nullptr;
    float number = std::strtof(cursor, &end);
    // `strtof` leaves `end` at the start when no number begins here, so one character such as a
    // brace or comma is skipped. "{{1,2},{30,40}}" gives 1, 2, 30, 40.
    if (end == cursor) {
      ++cursor;
      continue;
    }
    numbers.push_back(number);
    cursor = end;
  }
  return numbers;
}

Rect rectFrom(const Value& value) {
  std::vector<float> n = numbersIn(value.asString());
  // Text with fewer than four numbers, including that of an absent field, gives an empty rect;
  // numbers beyond the fourth are ignored.
  return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointFrom(const Value& value) {
  std::vector<float> n = numbersIn(value.asString());
  return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFrom(const Value& value) {
  Vec2 pair = pointFrom(value);
  return Size(pair.x, pair.y);
}

const Value& field(const ValueMap& map, const char* key) {
  static const Value none;
  auto found = map.find(key);
  return found == map.end() ? none : found->second;
}

// One frame description of a sheet in any of the formats 0 to 3, told apart by their keys.
SpriteFrame* frameFrom(const ValueMap& description, Texture2D* texture) {
  // A plain "x" key marks the format that spells out each number under its own key; its frames are
  // not rotated.
  if (description.count("x")) {
    Rect rect(field(description, "x").asFloat(), field(description, "y").asFloat(),
              field(description, "width").asFloat(), field(description, "height").asFloat());
    Vec2 offset(field(description, "offsetX").asFloat(), field(description, "offsetY").asFloat());
    Size original(field(description, "originalWidth").asFloat(),
                  field(description, "originalHeight").asFloat());
    return SpriteFrame::createWithTexture(texture, rect, false, offset, original);
  }
  // "textureRect" marks the format with its own set of key names; the remaining formats share
  // "frame", "offset" and "sourceSize".
  bool three = description.count("textureRect") > 0;
  Rect rect = rectFrom(field(description, three ? "textureRect" : "frame"));
  Vec2 offset = pointFrom(field(description, three ? "spriteOffset" : "offset"));
  Size original = sizeFrom(field(description, three ? "spriteSourceSize" : "sourceSize"));
  bool rotated = field(description, three ? "textureRotated" : "rotated").asBool();
  // A missing or unusable source size is read as untrimmed: a 30 by 40 rect then has an original
  // size of 30 by 40.
  if (original.width <= 0.0f || original.height <= 0.0f)
    original = rect.size;
  return SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  // Keeps the slash so that a file name can be appended directly: "ui/a.plist" gives "ui/", and a
  // bare name gives "".
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
  std::size_t dot = path.find_last_of('.');
  std::size_t slash = path.find_last_of('/');
  // A dot counts only after the last slash, so "ui.v2/sheet" becomes "ui.v2/sheet.png" and not
  // "ui.png".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  // Made on first use and not deleted by this code, so its frames are not released during static
  // destruction.
  static SpriteFrameCache* instance = new SpriteFrameCache();
  return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  ValueMap sheet = PlistReader::readFile(plist);
  const Value& metadata = field(sheet, "metadata");
  std::string textureName;
  // The type is checked before the value is opened as a map; a sheet without metadata falls back
  // to its own name.
  if (metadata.getType() == Value::Type::MAP) {
    textureName = field(metadata.asValueMap(), "textureFileName").asString();
  }
  std::string texturePath =
      textureName.empty() ? withPngExtension(plist) : folderOf(plist) + textureName;
  return addFrames(plist, sheet, TextureCache::getInstance()->addImage(texturePath));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  return addFrames(plist, PlistReader::readFile(plist),
                   TextureCache::getInstance()->addImage(textureFile));
}

bool SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& sheet,
                                 Texture2D* texture) {
  const Value& frames = field(sheet, "frames");
  // Fails before either map is touched, so a rejected sheet leaves no trace in the cache.
  if (!texture || frames.getType() != Value::Type::MAP || frames.asValueMap().empty()) {
    // An empty sheet was missing or damaged, which its reading logged; a sheet that was read
    // but holds no frames is damaged itself.
    if (sheet.empty())
      LOG_NOTE("sprite sheet %s has no frames", plist.c_str());
    else
      LOG_WARNING("sprite sheet %s is damaged: it has no frames", plist.c_str());
    return false;
  }
  int leftOut = 0;
  for (const auto& entry : frames.asValueMap()) {
    SpriteFrame* frame = entry.second.getType() == Value::Type::MAP
                             ? frameFrom(entry.second.asValueMap(), texture)
                             : nullptr;
    if (!frame) {
      ++leftOut;
      continue;
    }
    // A name already in the cache now answers with the newer frame.
    addSpriteFrame(frame, entry.first);
    framesOfSheet_[plist].insert(entry.first);
  }
  if (leftOut > 0)
    LOG_WARNING("sprite sheet %s is damaged: %d of its frames are left out", plist.c_str(),
                leftOut);
  return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  // The record appears with the sheet's first stored frame and goes when the sheet or the whole
  // cache is removed. Removing single frames by name leaves it in place.
  return framesOfSheet_.count(plist) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame)
    return;
  frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto found = frames_.find(name);
  if (found == frames_.end()) {
    LOG_NOTE("sprite frame %s is not in the cache", name.c_str());
    return nullptr;
  }
  // The cache keeps its reference; a caller that outlives the entry must retain the frame.
  return found->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
  return frames_.count(name) > 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  // Drops only the cache's reference, so sprites that show the frame keep it alive.
  frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto sheet = framesOfSheet_.find(plist);
  if (sheet == framesOfSheet_.end())
    return;
  // This erases from `frames_` alone, so the set being walked stays intact; the sheet's record can
  // go only after the loop.
  for (const std::string& name : sheet->second) removeSpriteFrameByName(name);
  framesOfSheet_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  framesOfSheet_.clear();
}

}  // namespace engine
