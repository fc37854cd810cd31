/*
 * Keeps a date's text and numbers together, deriving whichever side was not given: 2024, 3 and 7
 * give "20240307", and that text gives them back.
 */
#include "Util/DateString.h"

#include "Util/StringUtil.h"
#include "engine/base/Log.h"

DateString::DateString(int year, int month, int day)
    : text_(engine::formatText("%04d%02d%02d", year, month, day)),
      year_(year),
      month_(month),
      day_(day) {}

DateString::DateString(const std::string& text)
    : text_(text),
      year_(StringUtil::readIntAt(text, 0, 4)),
      month_(StringUtil::readIntAt(text, 4, 2)),
      day_(StringUtil::readIntAt(text, 6, 2)) {}
