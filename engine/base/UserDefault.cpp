/*
 * Keeps a sorted in-memory map of texts and mirrors it to an XML file. Public reads, writes,
 * getFilePath and flush first pass through loadOnce, directly or by way of setStringForKey, so the
 * map and the path are filled before use. Setters change only the map; flush rebuilds the whole
 * document from it.
 */
#include "engine/base/UserDefault.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
  static UserDefault* instance = new UserDefault();
  return instance;
}

const std::string& UserDefault::getFilePath() {
  loadOnce();
  return filePath_;
}

void UserDefault::loadOnce() {
  if (loaded_)
    return;
  // Set before the file is read, so a missing or unreadable file is tried only once and later
  // calls work on the empty map.
  loaded_ = true;
  filePath_ = FileUtils::getInstance()->getWritablePath() + "UserDefault.xml";
  if (!FileUtils::getInstance()->isFileExist(filePath_))
    return;
  tinyxml2::XMLDocument document;
  const tinyxml2::XMLElement* root = document.LoadFile(filePath_.c_str()) == tinyxml2::XML_SUCCESS
                                         ? document.FirstChildElement("userDefaultRoot")
                                         : nullptr;
  if (!root) {
    LOG_NOTE("UserDefault: %s is not a key-value store; starting empty", filePath_.c_str());
    return;
  }
  for (const tinyxml2::XMLElement* entry = root->FirstChildElement("entry"); entry;
       entry = entry->NextSiblingElement("entry")) {
    const char* key = entry->Attribute("key");
    const char* value = entry->GetText();
    // An entry without a key is skipped, an empty element is stored as "", and for a repeated key
    // the last entry wins.
    if (key)
      values_[key] = value ? value : "";
  }
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
  loadOnce();
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  loadOnce();
  auto found = values_.find(key);
  if (found == values_.end())
    return defaultValue;
  // The default covers only an absent key: a stored "abc" gives 0. A stored "3000000000" ends as
  // INT_MAX, by the clamp or, where long has 32 bits, by strtol itself.
  const long value = std::strtol(found->second.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  loadOnce();
  values_[key] = value;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
  setStringForKey(key, std::to_string(value));
}

bool UserDefault::flush() {
  loadOnce();
  tinyxml2::XMLDocument document;
  tinyxml2::XMLElement* root = document.NewElement("userDefaultRoot");
  document.InsertEndChild(root);
  for (const auto& [key, value] : values_) {
    tinyxml2::XMLElement* entry = document.NewElement("entry");
    entry->SetAttribute("key", key.c_str());
    entry->SetText(value.c_str());
    root->InsertEndChild(entry);
  }
  // The rename runs only after a successful save, so a failed save leaves the previous file in
  // place.
  const std::string newFile = filePath_ + ".new";
  if (document.SaveFile(newFile.c_str()) != tinyxml2::XML_SUCCESS ||
      !FileUtils::getInstance()->renameFile(newFile, filePath_)) {
    LOG_NOTE("UserDefault: cannot write %s", filePath_.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
