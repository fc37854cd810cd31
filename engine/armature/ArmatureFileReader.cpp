/*
 * Parses the JSON text of an armature file into descriptions, checking types, ranges and
 * cross-references on the way. The nested readers follow the shape of the file: `read` calls
 * `readArmature`, which reads the bones before the movements because timelines refer to bones and
 * their displays. They share one `FileWalk`, whose checks write a message and answer false, and
 * each caller passes that false straight up. Results are built in a local `ArmatureFile` and
 * handed over only at the end, so a half-filled entry never reaches the caller.
 */
#include "engine/armature/ArmatureFileReader.h"

#include <rapidjson/document.h>

#include <cmath>
#include <set>

namespace engine {

namespace {

using Json = rapidjson::Value;

// The walk over one file: each read answers false after writing the first fault to `error`,
// with the place where it was found.
class FileWalk {
 public:
  // Keeps a reference to the caller's string, so the walk must not outlive it.
  explicit FileWalk(std::string& error) : error_(error) {}

  // Returns false so that a check can report and leave in one statement. Callers stop at the first
  // false, so the message is not overwritten by a later one.
  bool fail(const std::string& where, const std::string& what) {
    error_ = where + ": " + what;
    return false;
  }

  // An optional number (the default stays when the key is absent) within [low, high].
  bool number(const Json& object, const char* key, const std::string& where, double low,
              double high, float& out) {
    // Starts from the current value, so an absent key gives the default back unchanged. Being a
    // double, it selects the overload below rather than this one again.
    double value = out;
    if (!number(object, key, where, low, high, value))
      return false;
    out = static_cast<float>(value);
    return true;
  }
  // The default is not range-checked; only a value present in the file is. `FindMember` needs a
  // JSON object, which is why the readers test `IsObject` before they ask for keys.
  bool number(const Json& object, const char* key, const std::string& where, double low,
              double high, double& out) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd())
      return true;
    if (!member->value.IsNumber())
      return fail(where, std::string("\"") + key + "\" is not a number");
    const double value = member->value.GetDouble();
    // Checked as a double, before the float overload narrows it.
    if (!std::isfinite(value) || value < low || value > high)
      return fail(where, std::string("\"") + key + "\" is out of range");
    out = value;
    return true;
  }
  bool integer(const Json& object, const char* key, const std::string& where, int low, int high,
               int& out) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd())
      return true;
    // Strict about the notation: 5 passes, while 5.0 is a floating-point value to the parser and
    // is refused, as is a number beyond the range of int.
    if (!member->value.IsInt())
      return fail(where, std::string("\"") + key + "\" is not a whole number");
    const int value = member->value.GetInt();
    if (value < low || value > high)
      return fail(where, std::string("\"") + key + "\" is out of range");
    out = value;
    return true;
  }
  bool boolean(const Json& object, const char* key, const std::string& where, bool& out) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd())
      return true;
    if (!member->value.IsBool())
      return fail(where, std::string("\"") + key + "\" is not true or false");
    out = member->value.GetBool();
    return true;
  }
  // A text; `required` makes an absent or empty one a fault.
  bool text(const Json& object, const char* key, const std::string& where, bool required,
            std::string& out) {
    // `fail` answers false, so `!required || fail(...)` accepts an absent optional key, leaving
    // `out` at its default, and reports an absent required one.
    auto member = object.FindMember(key);
    if (member == object.MemberEnd())
      return !required || fail(where, std::string("\"") + key + "\" is missing");
    if (!member->value.IsString())
      return fail(where, std::string("\"") + key + "\" is not a text");
    // The limit counts bytes, not characters, and is tested before the text is copied.
    if (member->value.GetStringLength() > ArmatureFileReader::kMaxNameBytes)
      return fail(where, std::string("\"") + key + "\" is too long");
    // Passing the length keeps a text that contains a zero character whole.
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return !(required && out.empty()) || fail(where, std::string("\"") + key + "\" is empty");
  }
  // An optional array of at most `cap` entries; null when absent.
  bool array(const Json& object, const char* key, const std::string& where, std::size_t cap,
             const Json*& out) {
    // Cleared first, so the caller can tell an absent key (true with null) from a present list.
    // The pointer leads into the parsed document and is valid only as long as that lives.
    out = nullptr;
    auto member = object.FindMember(key);
    if (member == object.MemberEnd())
      return true;
    if (!member->value.IsArray())
      return fail(where, std::string("\"") + key + "\" is not a list");
    if (member->value.Size() > cap)
      return fail(where, std::string("\"") + key + "\" holds more than " + std::to_string(cap) +
                             " entries");
    out = &member->value;
    return true;
  }

  // Absent keys keep the defaults, so an empty object is the identity: no offset, no rotation and
  // scale 1. The `&&` chain stops at the first fault. Scales share the range of positions, so zero
  // and negative ones are accepted.
  bool transform(const Json& object, const std::string& where, BoneTransformData& out) {
    const double g = ArmatureFileReader::kMaxGeometry;
    return number(object, "x", where, -g, g, out.x) && number(object, "y", where, -g, g, out.y) &&
           number(object, "rotation", where, -g, g, out.rotation) &&
           number(object, "scaleX", where, -g, g, out.scaleX) &&
           number(object, "scaleY", where, -g, g, out.scaleY);
  }

 private:
  std::string& error_;
};

bool readDisplay(FileWalk& walk, const Json& json, const std::string& where, DisplayData& out) {
  if (!json.IsObject())
    return walk.fail(where, "a display is not an object");
  // A display without a "type" is a sprite, because an absent key leaves this default in place.
  std::string type = "sprite";
  if (!walk.text(json, "type", where, false, type) ||
      !walk.text(json, "name", where, true, out.name))
    return false;
  if (type == "sprite")
    out.type = DisplayType::Sprite;
  else if (type == "armature")
    out.type = DisplayType::Armature;
  else if (type == "particle")
    out.type = DisplayType::Particle;
  else
    return walk.fail(where, "display type \"" + type + "\" is unknown");
  return walk.transform(json, where, out.transform);
}

bool readContour(FileWalk& walk, const Json& json, const std::string& where,
                 std::vector<Vec2>& out) {
  // Three vertices are the least that enclose an area. `IsArray` has to be tested first, since
  // `Size` is only valid on an array.
  if (!json.IsArray() || json.Size() < 3 || json.Size() > ArmatureFileReader::kMaxVertices)
    return walk.fail(where, "a collider holds 3 to " +
                                std::to_string(ArmatureFileReader::kMaxVertices) + " vertices");
  for (const Json& vertex : json.GetArray()) {
    // The size is tested before the two elements are indexed; a vertex with one or three entries
    // is a fault.
    if (!vertex.IsArray() || vertex.Size() != 2 || !vertex[0].IsNumber() || !vertex[1].IsNumber())
      return walk.fail(where, "a collider vertex is not [x, y]");
    const double x = vertex[0].GetDouble();
    const double y = vertex[1].GetDouble();
    const double g = ArmatureFileReader::kMaxGeometry;
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > g || std::abs(y) > g)
      return walk.fail(where, "a collider vertex is out of range");
    out.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  return true;
}

// `earlierBones` holds the names read before this one. Checking the parent against it enforces
// parents before children and rules out cycles: a bone that names itself or a later bone fails.
bool readBone(FileWalk& walk, const Json& json, const std::string& armatureWhere,
              const std::set<std::string>& earlierBones, BoneData& out) {
  if (!json.IsObject())
    return walk.fail(armatureWhere, "a bone is not an object");
  if (!walk.text(json, "name", armatureWhere, true, out.name))
    return false;
  // From here on messages carry the bone's name; until it is read, only the armature can be given
  // as the place.
  const std::string where = armatureWhere + " bone " + out.name;
  if (earlierBones.count(out.name))
    return walk.fail(where, "the bone name is used twice");
  if (!walk.text(json, "parent", where, false, out.parentName))
    return false;
  if (!out.parentName.empty() && !earlierBones.count(out.parentName))
    return walk.fail(where, "parent \"" + out.parentName + "\" is not an earlier bone");
  const Json* displays = nullptr;
  const Json* colliders = nullptr;
  if (!walk.transform(json, where, out.rest) ||
      !walk.integer(json, "z", where, -100000, 100000, out.zOrder) ||
      !walk.array(json, "displays", where, ArmatureFileReader::kMaxDisplays, displays) ||
      !walk.array(json, "colliders", where, ArmatureFileReader::kMaxColliders, colliders))
    return false;
  if (displays) {
    for (const Json& display : displays->GetArray()) {
      out.displays.emplace_back();
      if (!readDisplay(walk, display, where, out.displays.back()))
        return false;
    }
  }
  // The default when "display" is absent: the first display, or -1 for a bone that has none.
  out.displayIndex = out.displays.empty() ? -1 : 0;
  // With three displays the accepted range is -1 to 2. With none it shrinks to -1 alone, so no
  // index can point past the list.
  const int lastDisplay = static_cast<int>(out.displays.size()) - 1;
  if (!walk.integer(json, "display", where, -1, lastDisplay, out.displayIndex))
    return false;
  if (colliders) {
    for (const Json& contour : colliders->GetArray()) {
      out.colliders.emplace_back();
      if (!readContour(walk, contour, where, out.colliders.back()))
        return false;
    }
  }
  return true;
}

bool readFrame(FileWalk& walk, const Json& json, const std::string& where, int duration,
               int displayCount, FrameData& out) {
  if (!json.IsObject())
    return walk.fail(where, "a key frame is not an object");
  // Tested separately because `integer` accepts an absent key and would silently leave the frame
  // at 0.
  if (!json.HasMember("frame"))
    return walk.fail(where, "a key frame has no \"frame\"");
  const int lastDisplay = displayCount - 1;
  // The frame may equal the duration, the last pose of a movement played once. An absent "display"
  // keeps `kKeepDisplay` (-2), a value the file cannot write itself, since the range starts at -1.
  return walk.integer(json, "frame", where, 0, duration, out.frame) &&
         walk.transform(json, where, out.transform) &&
         walk.boolean(json, "tween", where, out.tween) &&
         walk.integer(json, "display", where, -1, lastDisplay, out.displayIndex) &&
         walk.text(json, "event", where, false, out.event);
}

// Needs the armature's bones to be complete: the timeline's bone is looked up there, and its
// number of displays bounds the display switches in the key frames.
bool readMovementBone(FileWalk& walk, const Json& json, const std::string& movementWhere,
                      const ArmatureData& armature, int duration, MovementBoneData& out) {
  if (!json.IsObject())
    return walk.fail(movementWhere, "a bone timeline is not an object");
  if (!walk.text(json, "name", movementWhere, true, out.boneName))
    return false;
  const std::string where = movementWhere + " bone " + out.boneName;
  const BoneData* bone = armature.findBone(out.boneName);
  if (!bone)
    return walk.fail(where, "the armature has no such bone");
  const Json* frames = nullptr;
  if (!walk.array(json, "frames", where, ArmatureFileReader::kMaxFrames, frames))
    return false;
  // An absent list and an empty one are the same fault, so a timeline that was read has at least
  // one key frame.
  if (!frames || frames->Empty())
    return walk.fail(where, "a bone timeline needs key frames");
  for (const Json& frame : frames->GetArray()) {
    // Read into a local first, so that `out.frames.back()` below is still the previous key frame.
    FrameData data;
    if (!readFrame(walk, frame, where, duration, static_cast<int>(bone->displays.size()), data))
      return false;
    // Strictly ascending: frames 0, 5, 5 fail at the second 5. Two keys can therefore never claim
    // the same frame of a timeline.
    if (!out.frames.empty() && data.frame <= out.frames.back().frame)
      return walk.fail(where, "key frames are not in ascending order");
    out.frames.push_back(std::move(data));
  }
  return true;
}

bool readMovement(FileWalk& walk, const Json& json, const std::string& armatureWhere,
                  const ArmatureData& armature, MovementData& out) {
  if (!json.IsObject())
    return walk.fail(armatureWhere, "a movement is not an object");
  if (!walk.text(json, "name", armatureWhere, true, out.name))
    return false;
  const std::string where = armatureWhere + " movement " + out.name;
  // Looks only at movements already stored, which works because the caller adds this one after it
  // has been read.
  if (armature.findMovement(out.name) >= 0)
    return walk.fail(where, "the movement name is used twice");
  if (!json.HasMember("duration"))
    return walk.fail(where, "a movement has no \"duration\"");
  const Json* bones = nullptr;
  // The lower bound of 1 matters to playback, which subtracts the duration at each wrap and takes
  // the remainder by it. A speed of 0 is accepted and keeps the playhead still.
  if (!walk.integer(json, "duration", where, 1, ArmatureFileReader::kMaxDuration, out.duration) ||
      !walk.boolean(json, "loop", where, out.loop) ||
      !walk.number(json, "speed", where, 0.0, 1000.0, out.speed) ||
      !walk.array(json, "bones", where, ArmatureFileReader::kMaxBones, bones))
    return false;
  // A movement without timelines is valid; it still has a duration to run through.
  if (!bones)
    return true;
  for (const Json& bone : bones->GetArray()) {
    out.bones.emplace_back();
    if (!readMovementBone(walk, bone, where, armature, out.duration, out.bones.back()))
      return false;
  }
  return true;
}

bool readArmature(FileWalk& walk, const Json& json, const std::string& folder, ArmatureData& out) {
  if (!json.IsObject())
    return walk.fail("file", "an armature is not an object");
  if (!walk.text(json, "name", "armature", true, out.name))
    return false;
  out.folder = folder;
  const std::string where = "armature " + out.name;
  const Json* bones = nullptr;
  const Json* movements = nullptr;
  if (!walk.array(json, "bones", where, ArmatureFileReader::kMaxBones, bones) ||
      !walk.array(json, "movements", where, ArmatureFileReader::kMaxMovements, movements))
    return false;
  if (!bones || bones->Empty())
    return walk.fail(where, "an armature needs bones");
  // Grows as bones are read, so each bone sees just the names before it.
  std::set<std::string> names;
  for (const Json& bone : bones->GetArray()) {
    out.bones.emplace_back();
    if (!readBone(walk, bone, where, names, out.bones.back()))
      return false;
    names.insert(out.bones.back().name);
  }
  if (!movements)
    return true;
  for (const Json& movement : movements->GetArray()) {
    // Kept out of `out.movements` until it is read; otherwise the duplicate check in
    // `readMovement` would find the movement itself.
    MovementData data;
    if (!readMovement(walk, movement, where, out, data))
      return false;
    out.movements.push_back(std::move(data));
  }
  return true;
}

}  // namespace

bool ArmatureFileReader::read(const std::string& text, const std::string& folder,
                              ArmatureFile& file, std::string& error) {
  // Emptied before any check, so a failed read leaves no result of an earlier one.
  file = ArmatureFile();
  FileWalk walk(error);
  // Bounds the work before parsing, also for callers that did not check the size of the file.
  if (text.size() > kMaxFileBytes)
    return walk.fail("file", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  rapidjson::Document json;
  // The iterative flag parses without recursion, so deeply nested input does not use up the call
  // stack.
  json.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (json.HasParseError())
    return walk.fail("file", "not JSON (error " + std::to_string(json.GetParseError()) +
                                 " at byte " + std::to_string(json.GetErrorOffset()) + ")");
  if (!json.IsObject())
    return walk.fail("file", "not an object");
  const Json* armatures = nullptr;
  const Json* sheets = nullptr;
  if (!walk.array(json, "armatures", "file", kMaxArmatures, armatures) ||
      !walk.array(json, "sheets", "file", kMaxSheets, sheets))
    return false;
  if (!armatures || armatures->Empty())
    return walk.fail("file", "no armatures");
  ArmatureFile result;
  std::set<std::string> names;
  for (const Json& armature : armatures->GetArray()) {
    auto data = std::make_shared<ArmatureData>();
    if (!readArmature(walk, armature, folder, *data))
      return false;
    // Catches duplicates within this file only; `insert` answers false in `second` when the name
    // is already there.
    if (!names.insert(data->name).second)
      return walk.fail("armature " + data->name, "the armature name is used twice");
    result.armatures.push_back(std::move(data));
  }
  if (sheets) {
    for (const Json& sheet : sheets->GetArray()) {
      // The length is tested for zero here, which `name.front()` below relies on.
      if (!sheet.IsString() || sheet.GetStringLength() == 0 ||
          sheet.GetStringLength() > kMaxNameBytes)
        return walk.fail("file", "a sheet is not a file name");
      const std::string name(sheet.GetString(), sheet.GetStringLength());
      // Refuses ".." anywhere in the name, not just as a path part, so "a..b.plist" fails too.
      if (name.find("..") != std::string::npos || name.front() == '/')
        return walk.fail("file", "sheet \"" + name + "\" lies outside the file's folder");
      // With folder "ui/", the sheet "hero.plist" becomes "ui/hero.plist"; the folder has to bring
      // its own final slash.
      result.sheets.push_back(folder + name);
    }
  }
  file = std::move(result);
  return true;
}

}  // namespace engine
