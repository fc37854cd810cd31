// The texts of the news banner's lines: the player's own news by message type, and the pieces
// the simulated news is made of. Every text comes from the text table by key (a missing key
// shows as the key) and every format there goes through `ConfigFormat`, so a text whose
// conversions do not fit its values is shown unformatted (logged) instead of reading stray
// memory. Stateless; GL thread only (it reads the databases).
#pragma once

#include <string>

// The kinds of the player's news, by the screen or rule that raises them.
enum EM_MESSAGE_TYPE : int {
  EM_MESSAGE_TYPE_ROULETTE = 1,
  EM_MESSAGE_TYPE_WINGMAN_DRAW = 2,
  EM_MESSAGE_TYPE_CARD_DRAW = 3,
  EM_MESSAGE_TYPE_ACTIVITY = 4,
  EM_MESSAGE_TYPE_WEAPON_LEVEL = 5,
  EM_MESSAGE_TYPE_WEAPON_STRENGTHEN = 6,
  EM_MESSAGE_TYPE_WINGMAN_QUALITY = 7,
  EM_MESSAGE_TYPE_SKIN_QUALITY = 8,
  EM_MESSAGE_TYPE_ENDLESS_REWARD = 9,
  EM_MESSAGE_TYPE_PVP_WIN = 10,
  EM_MESSAGE_TYPE_PVP_PLACE = 11,
  EM_MESSAGE_TYPE_WORLD_BOSS = 100,
};

class WorldMessageTexts {
 public:
  // The text of the key in the player's language.
  static std::string text(const std::string& key);
  // The grade "D", "C", "B", "A" or "S" of a quality or level 1 to 5; "" outside.
  static std::string grade(int value);

  // The player's line of the type: `goods` is a goods name key, `value` its number (a level,
  // a grade, a place, minutes), `wingman` flags wingman goods of the draw types 1 to 4. "" for
  // any other type, and for an endless reward position without a reward row.
  static std::string playerMessage(EM_MESSAGE_TYPE type, const std::string& goods, int value,
                                   bool wingman);

  // The lines' shapes, for a name and the pieces of each kind.
  // "gongxi_1": a draw of the kind's key ("gongxi_1_1" ...) brought the goods text.
  static std::string drawLine(const std::string& name, const std::string& drawKey,
                              const std::string& goods);
  // "gongxi_2": the goods name (a key) reached the progress text.
  static std::string progressLine(const std::string& name, const std::string& goodsKey,
                                  const std::string& progress);
  // "gongxi_3": in the mode (a key) the player reached the result text.
  static std::string resultLine(const std::string& name, const std::string& modeKey,
                                const std::string& result);
  // The text of the key formatted with one value.
  static std::string formatKey(const std::string& key, int value);
  static std::string formatKey(const std::string& key, const std::string& value);
  // "gongxi_3_4": a wingman of the grade, the wingman's name key.
  static std::string wingmanGoods(int level, const std::string& goodsKey);
};
