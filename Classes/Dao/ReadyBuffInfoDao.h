// The random pre-battle buff: one `ReadyBuffInfo` row drawn by its "weight" (the game's
// weighted draw) and held until the next draw or until it is set again; the player's character
// takes it for the next battle. Its text is the description of the `BuffInfo` row of its buff,
// with the buff's value put in.
//
// Holds one reference on the current buff. Singleton made on first use, never released. GL
// thread only.
#pragma once

#include <cstddef>
#include <string>

#include "Dao/BaseDao.h"
#include "Model/Config/ReadyBuffInfo.h"
#include "engine/base/RefPtr.h"

class ReadyBuffInfoDao : public BaseDao {
 public:
  // The description is formatted into at most this many bytes, the last one for the end.
  static constexpr std::size_t kDescriptionBuffer = 512;

  [[nodiscard]] static ReadyBuffInfoDao* getInstance();

  // Draws the current buff over every row; without rows (or when they cannot be read) the
  // current buff stays as it is.
  void computeRandBuff();
  // The current buff, null before the first draw or after it is set to null.
  [[nodiscard]] ReadyBuffInfo* getReadyBuffInfo() const { return current_.get(); }
  void setReadyBuffInfo(ReadyBuffInfo* buff) { current_ = buff; }
  // The current buff's text: its `BuffInfo` description formatted with the buff's value when
  // the description holds "%d" (a description whose conversions do not fit one integer is
  // shown as it stands, logged); "" when the description has no "%d" or there is no buff.
  std::string getBuffDesc() const;

 private:
  ReadyBuffInfoDao() = default;

  engine::RefPtr<ReadyBuffInfo> current_;
};
