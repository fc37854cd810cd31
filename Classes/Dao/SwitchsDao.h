// The feature switches of the configuration table `SwitchsInfo`, read through the platform
// bridge's online parameter lookup (`JniService::getConfigParam`): the open test with its
// warning, and its value as a number.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <string>

#include "Dao/BaseDao.h"

class SwitchsDao : public BaseDao {
 public:
  static SwitchsDao* getInstance();

  // True when the online parameter named by the decimal id is "1"; otherwise false, after the
  // warning when `warn` is set.
  bool findOpenList(int id, bool warn);
  // The online parameter named by the decimal id as an integer; 0 when it is unset (-1).
  int findOpenListValue(int id);
  // Shows the text followed by the configuration text "SWITCHSMESSAGE" (through the message
  // presenter).
  void findwarming(const std::string& text);

 private:
  SwitchsDao() = default;
};
