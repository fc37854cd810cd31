// The checks a handler runs over every record of a server list before it writes any: a record
// that fails one refuses the whole list. Each answers false with a log line naming the record
// and the field. Stateless; GL thread only (the goods check reads the configuration).
#pragma once

#include <cstddef>
#include <string>

#include "Model/Base/ModelBase.h"

class ReplyChecks {
 public:
  // The records of a list reply's "value" array, or null (logged) when the reply has none.
  [[nodiscard]] static const ModelArray* listOf(ModelBase* reply, const char* command);
  // Whether every record of the list is a T (logged when not).
  template <typename T>
  [[nodiscard]] static bool allOf(const ModelArray& records, const char* command) {
    for (ModelBase* record : records) {
      if (!dynamic_cast<T*>(record))
        return refuse(command, "a record of another class");
    }
    return true;
  }

  [[nodiscard]] static bool notNegative(int value, const char* command, const char* field);
  [[nodiscard]] static bool notNegative(float value, const char* command, const char* field);
  [[nodiscard]] static bool positive(int value, const char* command, const char* field);
  [[nodiscard]] static bool bounded(const std::string& text, const char* command,
                                    const char* field);
  [[nodiscard]] static bool knownNoticeType(int type, const char* command);
  // A goods id that names a row of `GoodsInfo`.
  [[nodiscard]] static bool namesGoods(int goodsId, const char* command);

  [[nodiscard]] static bool refuse(const char* command, const std::string& why);
};
