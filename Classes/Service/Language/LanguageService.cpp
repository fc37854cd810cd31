/*
 * Looks up texts by key or id and renames images for the current language. Both text lookups end
 * in the overload taking a row, the one place where prices are hidden and the column is chosen.
 * The two notice handlers apply the same rules to strings lent by the screen loader. The language
 * is asked through the virtual `getLanguage` at each use, so a change affects later requests but
 * not strings already handed out.
 */
#include "Service/Language/LanguageService.h"

#include <cstdlib>

#include "Model/Config/LanguageStringInfo.h"
#include "Service/DataBase/Finders/LanguageStringInfoFinder.h"
#include "Service/DataBase/PropertiesService.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kChineseImageMarker = "_CH";
// Both markers are two characters long, and `textRowId` relies on that when it steps over the
// first.
constexpr const char* kTextIdStart = "/*";
constexpr const char* kTextIdEnd = "*/";

[[nodiscard]] bool isPriceKey(const std::string& key) {
  return key == "need_rmb" || key == "rmb" || key == "rmb_2f";
}

// Chinese never gets here, since `checkLanguageImage` returns before; it would otherwise fall to
// "_EN".
[[nodiscard]] const char* imageMarkerFor(int language) {
  switch (language) {
    case LanguageService::kSpanish:
      return "_SP";
    case LanguageService::kJapanese:
      return "_JP";
    default:
      return "_EN";
  }
}

// The text row, null when there is none; a read that fails is noted.
[[nodiscard]] LanguageStringInfo* readText(const Lookup<LanguageStringInfo>& row,
                                           const std::string& value) {
  // A failed read is only logged, and the callers then use their fallback for a null row.
  if (row.failed())
    LOG_NOTE("the text \"%s\" cannot be read", value.c_str());
  return row.record();
}

// The text the loader hands over with a notice: the user data of its temporary node.
[[nodiscard]] std::string* loadedText(engine::Ref* object, const char* notice) {
  // A null object or one of another class gives a null node and ends in the log. The user data has
  // no type to check, so whoever posts the notice must point it at a std::string.
  auto* node = dynamic_cast<engine::Node*>(object);
  auto* text = node ? static_cast<std::string*>(node->getUserData()) : nullptr;
  if (!text)
    LOG_NOTE("%s: no node with a text to check", notice);
  return text;
}

// The row id written between the last "/*" and the last "*/" of a screen text, read as atoi
// reads; false when the text lacks one of the markers or the last "*/" does not follow the
// last "/*".
[[nodiscard]] bool textRowId(const std::string& text, int& id) {
  const size_t start = text.rfind(kTextIdStart);
  const size_t end = text.rfind(kTextIdEnd);
  if (start == std::string::npos || end == std::string::npos || end < start + 2)
    return false;
  const size_t first = start + 2;
  id = engine::clampToInt(engine::parseLeadingInteger(text.substr(first, end - first)));
  return true;
}

}  // namespace

// The position is the nation's index, and 30, the initial nation, is "_CN". Inserting or
// reordering entries would change the meaning of every index after that place.
const std::array<const char*, 49> LanguageService::nationSign = {
    "_CA", "_US", "_RU", "_EG", "_GR", "_NL", "_BE", "_FR", "_ES", "_IT", "_CH", "_GB", "_DK",
    "_SE", "_NO", "_PL", "_DE", "_AR", "_BR", "_CL", "_MY", "_AU", "_ID", "_PH", "_NZ", "_SG",
    "_TH", "_JP", "_KR", "_VN", "_CN", "_TR", "_IN", "_PK", "_IR", "_NG", "_CM", "_PT", "_IE",
    "_FI", "_UA", "_PY", "_UY", "_HK", "_MO", "_JO", "_IQ", "_SA", "_BH"};

LanguageService* LanguageService::getInstance() {
  // The initializer runs once, so the handlers are registered a single time. The instance is never
  // deleted, so they stay valid.
  static LanguageService* instance = [] {
    auto* made = new LanguageService();
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(made, CALLFUNCO_SELECTOR(LanguageService::ccbTextCheck), kTextNotice,
                         nullptr);
    notices->addObserver(made, CALLFUNCO_SELECTOR(LanguageService::ccbSpriteCheck), kImageNotice,
                         nullptr);
    return made;
  }();
  return instance;
}

void LanguageService::setNation(const std::string& country) {
  for (size_t i = 0; i < nationSign.size(); ++i) {
    // The table's order decides, not the place in the text: one holding both "_CN" and "_US" gives
    // 1.
    if (country.find(nationSign[i]) != std::string::npos) {
      nation_ = static_cast<int>(i);
      break;
    }
  }
  LOG_NOTE("nation index = %d", nation_);
}

std::string LanguageService::getInternationString(const std::string& key) {
  LanguageStringInfo* row = readText(LanguageStringInfoFinder::byKey(key), key);
  // The key stands in only for a missing row; a hidden price has a row and gives "".
  return row ? getInternationString(row) : key;
}

std::string LanguageService::getInternationString(int id) {
  LanguageStringInfo* row = readText(LanguageStringInfoFinder::byId(id), std::to_string(id));
  return row ? getInternationString(row) : std::string();
}

std::string LanguageService::getInternationString(const LanguageStringInfo* row) const {
  if (!row)
    return std::string();
  // Checked before the language, so prices are hidden in every language. The property is read only
  // for price keys.
  if (isPriceKey(row->getKey()) &&
      PropertiesService::getInstance()->getIntDataForKey("show_price") == 0) {
    return std::string();
  }
  return getLanguage() == kChinese ? row->getCN() : row->getEN();
}

void LanguageService::checkLanguageImage(std::string& name) const {
  if (getLanguage() == kChinese)
    return;
  // Only the last marker changes: in Spanish "a_CH_b_CH.png" becomes "a_CH_b_SP.png". The 3 below
  // is the marker's length, and a name without a marker stays as it is.
  const size_t marker = name.rfind(kChineseImageMarker);
  if (marker != std::string::npos)
    name.replace(marker, 3, imageMarkerFor(getLanguage()));
}

// Taken by value, so the caller's name is left unchanged.
std::string LanguageService::returnLanguageImage(std::string name) const {
  checkLanguageImage(name);
  return name;
}

void LanguageService::ccbTextCheck(engine::Ref* object) {
  std::string* text = loadedText(object, kTextNotice);
  int id = 0;
  // The null test must come first, as `textRowId` reads the string. A text without an id stays as
  // loaded, but an id without a row empties it.
  if (text && textRowId(*text, id))
    *text = getInternationString(id);
}

void LanguageService::ccbSpriteCheck(engine::Ref* object) {
  std::string* name = loadedText(object, kImageNotice);
  if (name)
    checkLanguageImage(*name);
}
