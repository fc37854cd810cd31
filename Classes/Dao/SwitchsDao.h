// The feature switches of the configuration table `SwitchsInfo`, read by switch id or through
// the platform bridge's online parameter lookup (`JniService::getConfigParam`): the switch
// values and the open test with its warning.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

#include <string>

#include "Dao/BaseDao.h"

class SwitchsDao : public BaseDao {
 public:
  static SwitchsDao* getInstance();

  // The "switchs" text of the row with that id, read without the cache, as a whole number read
  // the way atoi reads (clamped to int); 0 when the row is missing or the text is no number.
  int getSwitchValueById(int id);
  // True when the online parameter named by the decimal id is "1"; otherwise false, after the
  // warning when `warn` is set.
  bool findOpenList(int id, bool warn);
  // Shows the text followed by the configuration text "SWITCHSMESSAGE" (through the message
  // presenter).
  void findwarming(const std::string& text);

 private:
  SwitchsDao() = default;
};
