/*
 * Makes banner lines in two steps: small pieces first (a grade letter, a goods text, a formatted
 * number), then one of three sentence shapes that joins them to a name. `playerMessage` chooses
 * shape and pieces by type; the shape methods also work alone with another name. Parameters named
 * as keys are looked up here, while the others go in as finished text. No text is kept between
 * calls, so a line made after a language change uses the new language.
 */
#include "Service/Game/WorldMessageTexts.h"

#include "Dao/DictionaryDao.h"
#include "Model/Config/EndlessRewardInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Language/LanguageService.h"
#include "Util/ConfigFormat.h"

namespace {

// Room for a line: the configuration's texts are short, a longer line is cut (logged).
constexpr std::size_t kLineBuffer = 512;
// Lowest grade first, indexed by value minus 1; the bounds in `grade` must match the number of
// entries.
const char* const kGrades[] = {"D", "C", "B", "A", "S"};

std::string playerName() {
  return DictionaryDao::getInstance()->findStringValue("myName");
}

// The default covers the activity type. Only the four draw types may come here, as any other would
// also get "gongxi_1_4".
const char* drawKey(EM_MESSAGE_TYPE type) {
  switch (type) {
    case EM_MESSAGE_TYPE_ROULETTE:
      return "gongxi_1_1";
    case EM_MESSAGE_TYPE_WINGMAN_DRAW:
      return "gongxi_1_2";
    case EM_MESSAGE_TYPE_CARD_DRAW:
      return "gongxi_1_3";
    default:
      return "gongxi_1_4";
  }
}

// The `desc` of the endless reward at that position (1 the first row), "" past the rows.
std::string endlessRewardText(int position) {
  const ModelArray rows = DataBaseService::getInstance()->findAll(EndlessRewardInfo::CLAZZ);
  // The position counts rows in the order `findAll` returns them and is no id: with 10 rows, 1
  // reads index 0, 10 reads index 9 and 11 gives "". An empty table refuses every position.
  if (position < 1 || position > rows.size())
    return "";
  return static_cast<const EndlessRewardInfo*>(rows.at(position - 1))->getDesc();
}

}  // namespace

std::string WorldMessageTexts::text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

std::string WorldMessageTexts::grade(int value) {
  // 4 reads index 3, "A"; 0 and 6 give "".
  return value >= 1 && value <= 5 ? kGrades[value - 1] : "";
}

std::string WorldMessageTexts::drawLine(const std::string& name, const std::string& drawKey,
                                        const std::string& goods) {
  // `goods` is finished text here, because a wingman's is already composed with its grade; only
  // `drawKey` is looked up.
  return ConfigFormat::format(text("gongxi_1"), kLineBuffer, name, text(drawKey), goods);
}

std::string WorldMessageTexts::progressLine(const std::string& name, const std::string& goodsKey,
                                            const std::string& progress) {
  // The reverse of `drawLine`: the goods come as a key, and the progress is already formatted.
  return ConfigFormat::format(text("gongxi_2"), kLineBuffer, name, text(goodsKey), progress);
}

std::string WorldMessageTexts::resultLine(const std::string& name, const std::string& modeKey,
                                          const std::string& result) {
  return ConfigFormat::format(text("gongxi_3"), kLineBuffer, name, text(modeKey), result);
}

// This overload needs a text with an integer conversion; the one below needs a string conversion.
std::string WorldMessageTexts::formatKey(const std::string& key, int value) {
  return ConfigFormat::format(text(key), kLineBuffer, value);
}

std::string WorldMessageTexts::formatKey(const std::string& key, const std::string& value) {
  return ConfigFormat::format(text(key), kLineBuffer, value);
}

std::string WorldMessageTexts::wingmanGoods(int level, const std::string& goodsKey) {
  // A level outside 1 to 5 still gives a text, with the grade left empty.
  return ConfigFormat::format(text("gongxi_3_4"), kLineBuffer, grade(level), text(goodsKey));
}

std::string WorldMessageTexts::playerMessage(EM_MESSAGE_TYPE type, const std::string& goods,
                                             int value, bool wingman) {
  const std::string name = playerName();
  switch (type) {
    case EM_MESSAGE_TYPE_ROULETTE:
    case EM_MESSAGE_TYPE_WINGMAN_DRAW:
    case EM_MESSAGE_TYPE_CARD_DRAW:
    case EM_MESSAGE_TYPE_ACTIVITY:
      // `value` matters here only for a wingman, as its level; for other goods it is ignored.
      return drawLine(name, drawKey(type), wingman ? wingmanGoods(value, goods) : text(goods));
    case EM_MESSAGE_TYPE_WEAPON_LEVEL:
      return progressLine(name, goods, formatKey("gongxi_2_2", value));
    case EM_MESSAGE_TYPE_WEAPON_STRENGTHEN:
      return progressLine(name, goods, formatKey("gongxi_2_1", value));
    case EM_MESSAGE_TYPE_WINGMAN_QUALITY:
    case EM_MESSAGE_TYPE_SKIN_QUALITY:
      // `grade` returns a string, so this picks the string overload of `formatKey`: quality 5 puts
      // "S" into the text, not the number.
      return progressLine(name, goods, formatKey("gongxi_2_3", grade(value)));
    case EM_MESSAGE_TYPE_ENDLESS_REWARD: {
      const std::string reward = endlessRewardText(value);
      // Without a reward text the whole line is dropped, so the banner never shows a sentence with
      // a gap at its end.
      return reward.empty() ? "" : resultLine(name, "ENDLESSCROSSNAME", reward);
    }
    case EM_MESSAGE_TYPE_PVP_WIN:
      return resultLine(name, "duizhan", text("gongxi_3_2"));
    case EM_MESSAGE_TYPE_PVP_PLACE:
      return resultLine(name, "duizhan", formatKey("gongxi_3_3", value));
    case EM_MESSAGE_TYPE_WORLD_BOSS:
      // The one type whose line leaves out the player's name and uses no shape.
      return formatKey("world_boss_msg", value);
  }
  // Reached when a number cast to the enumeration is none of its values.
  return "";
}
