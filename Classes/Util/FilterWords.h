// The word list of the name filter: words one a line, each line ended by a carriage return, a
// line feed or both (the list is kept with either ending). Line ends before a word are skipped,
// and text after the last line end is not a word, so a list is read the same whichever ending
// its editor wrote. Stateless; any thread.
#pragma once

#include <string>
#include <vector>

class FilterWords {
 public:
  // The words of the list's text, in file order; empty lines give no word.
  static std::vector<std::string> parse(const std::string& text);
  // True when no word of the list occurs in the name (as a substring).
  [[nodiscard]] static bool passes(const std::string& name, const std::vector<std::string>& words);
};
