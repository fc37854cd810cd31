// The cases of a purchase short of diamonds, by the channel's "code_type": the mall opens for
// its diamonds, except on channels 3 and 6, which have no mall.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace page_test {

struct ShortageCase {
  const char* name;
  int codeType;
  bool mallOpens;
};

// The properties line of the case's channel.
inline std::string codeTypeLine(const ShortageCase& c) {
  return "code_type=" + std::to_string(c.codeType) + "\n";
}

inline auto shortageCases() {
  return ::testing::Values(ShortageCase{"none", 0, true}, ShortageCase{"three", 3, false},
                           ShortageCase{"six", 6, false});
}

inline std::string shortageCaseName(const ::testing::TestParamInfo<ShortageCase>& info) {
  return info.param.name;
}

}  // namespace page_test
