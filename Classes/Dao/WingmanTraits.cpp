/*
 * Builds the display lines for wingman traits out of table rows. Both text paths end in withValue,
 * which computes the number with valueAt and puts it into the trait's text. describe uses the
 * column directly as the format, while appendLines passes it through the language service first.
 */
#include "Dao/WingmanTraits.h"

#include <cstdint>

#include "Model/Config/BuffUpgradeInfo.h"
#include "Model/Config/ObjCharacterInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/DataBase/Finders/ObjCharacterInfoFinder.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"
#include "engine/base/NumberText.h"

namespace {

constexpr size_t kTextCapacity = 256;

std::string withValue(const std::string& format, const BuffUpgradeInfo& buff, int level) {
  return ConfigFormat::format(format, kTextCapacity, WingmanTraits::valueAt(buff, level));
}

}  // namespace

// With base 10 and growth 2.5, level 3 gives 17.5 and so 17; level 0 gives the plain base.
int WingmanTraits::valueAt(const BuffUpgradeInfo& buff, int level) {
  // The growth is a float; a value past the int range is clamped instead of overflowing.
  const float value =
      static_cast<float>(buff.getBaseValue()) + buff.getGrowValue() * static_cast<float>(level);
  return engine::clampToInt(static_cast<double>(value));
}

std::string WingmanTraits::describe(int objCharacterInfoId, int level) {
  const ObjCharacterInfo* trait = ObjCharacterInfoFinder::byId(objCharacterInfoId).record();
  if (!trait)
    return std::string();
  return withValue(trait->getdescribe(), *trait->getBuffUpgradeInfo(), level);
}

void WingmanTraits::appendLines(int wingmanId, std::vector<std::string>& lines, int level) {
  // Integer division drops the last digit, so wingman ids 50 to 59 all query showId 50.
  const ModelArray traits = DataBaseService::getInstance()->findByPropetries(
      ObjCharacterInfo::CLAZZ, "SELECT * FROM ObjCharacterInfo WHERE showId = ?",
      {std::int64_t{wingmanId / 10 * 10}}, true);
  LanguageService* language = LanguageService::getInstance();
  bool first = true;
  for (ModelBase* record : traits) {
    auto* trait = static_cast<ObjCharacterInfo*>(record);
    if (trait->getIsShow() == 0)
      continue;
    const BuffUpgradeInfo& buff = *trait->getBuffUpgradeInfo();
    const std::string text = language->getInternationString(trait->getdescribe());
    // Hidden rows are skipped before this point and do not use up the level; a line without a
    // number does.
    lines.push_back(buff.getBuffId() < 0 ? text : withValue(text, buff, first ? level : 0));
    first = false;
  }
}
