// The feature switches of the configuration table `SwitchsInfo` ("switchs" holds the value as
// text): read directly by switch id, or as online parameters (the text of the row whose id is
// the parameter, "-1" for a missing row: the lookup the platform bridge's
// `JniService::getConfigParam` answers with); and the warning shown when a closed feature is
// asked for.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <string>

#include "Dao/BaseDao.h"

class SwitchsDao : public BaseDao {
 public:
  [[nodiscard]] static SwitchsDao* getInstance();

  // The switch's value as an integer, read past the record cache; 0 when the row is missing or
  // its text does not start with a number.
  int getSwitchValueById(int id);
  // True when the online parameter named by the decimal id is "1"; otherwise false, after the
  // warning when `warn` is set.
  [[nodiscard]] bool findOpenList(int id, bool warn);
  // The online parameter as an integer; a missing switch answers 0.
  int findOpenListValue(int id);
  // The online parameter as text, read through the record cache: "-1" when the switch is
  // missing.
  std::string findOpenListString(int id);
  // Shows the text followed by the configuration text "SWITCHSMESSAGE" (through the message
  // presenter).
  void findwarming(const std::string& text);

 private:
  SwitchsDao() = default;
};
