/*
 * Turns property-list XML into nested values by recursive descent. After the top dict is found,
 * dict and array readers hand their children to readElement, which calls them back for nested
 * containers. One cutOff flag is passed through the whole descent, so exceeding the depth cap is
 * logged once per list. Failures yield an empty map.
 */
#include "engine/ui/PlistReader.h"

#include <tinyxml2.h>

#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// `cutOff` becomes true when a value nested deeper than the cap is left out.
Value readElement(const tinyxml2::XMLElement* element, int depth, bool& cutOff);

// Walks key and value pairs: the element after a key is its value, whatever its name. Stray
// elements between pairs are skipped, a last key without a value is dropped, and a repeated key
// keeps its later value.
ValueMap readDict(const tinyxml2::XMLElement* dict, int depth, bool& cutOff) {
  ValueMap map;
  const tinyxml2::XMLElement* child = dict->FirstChildElement();
  while (child) {
    if (std::strcmp(child->Name(), "key") != 0) {
      child = child->NextSiblingElement();
      continue;
    }
    const char* key = child->GetText();
    const tinyxml2::XMLElement* value = child->NextSiblingElement();
    if (!value)
      break;
    // GetText gives null for an empty key element, which must not reach the string constructor.
    map[key ? key : ""] = readElement(value, depth + 1, cutOff);
    child = value->NextSiblingElement();
  }
  return map;
}

ValueVector readArray(const tinyxml2::XMLElement* array, int depth, bool& cutOff) {
  ValueVector values;
  for (const tinyxml2::XMLElement* child = array->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    // A value cut off for depth still takes a slot as an empty Value, so later entries keep their
    // index.
    values.push_back(readElement(child, depth + 1, cutOff));
  }
  return values;
}

Value readElement(const tinyxml2::XMLElement* element, int depth, bool& cutOff) {
  // Bounds the recursion. The top dict is depth 0 and its values depth 1; a value exactly at
  // kMaxDepth is still read.
  if (depth > PlistReader::kMaxDepth) {
    cutOff = true;
    return Value();
  }
  const char* name = element->Name();
  const char* text = element->GetText();
  if (std::strcmp(name, "dict") == 0)
    return Value(readDict(element, depth, cutOff));
  if (std::strcmp(name, "array") == 0)
    return Value(readArray(element, depth, cutOff));
  if (std::strcmp(name, "true") == 0)
    return Value(true);
  if (std::strcmp(name, "false") == 0)
    return Value(false);
  if (std::strcmp(name, "integer") == 0)
    return Value(Value(text ? text : "0").asInt());
  // The string Value does the number parsing; an element without text counts as 0.
  if (std::strcmp(name, "real") == 0)
    return Value(Value(text ? text : "0").asDouble());
  return Value(text ? text : "");
}

}  // namespace

ValueMap PlistReader::readFile(const std::string& path) {
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    LOG_NOTE("property list %s not found", path.c_str());
    return ValueMap();
  }
  return readText(files->getStringFromFile(fullPath), path);
}

ValueMap PlistReader::readText(const std::string& text, const std::string& fileName) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    LOG_WARNING("property list %s is damaged: not XML: %s", fileName.c_str(), document.ErrorStr());
    return ValueMap();
  }
  const tinyxml2::XMLElement* top = document.RootElement();
  // Accepts a bare dict as well as one wrapped in plist. An empty plist leaves top null, which the
  // next check catches.
  if (top && std::strcmp(top->Name(), "plist") == 0)
    top = top->FirstChildElement();
  if (!top || std::strcmp(top->Name(), "dict") != 0) {
    LOG_WARNING("property list %s is damaged: it has no dict at its top", fileName.c_str());
    return ValueMap();
  }
  bool cutOff = false;
  ValueMap read = readDict(top, 0, cutOff);
  if (cutOff) {
    LOG_WARNING("property list %s nests deeper than %d levels; the deeper values are cut off",
                fileName.c_str(), kMaxDepth);
  }
  return read;
}

}  // namespace engine
