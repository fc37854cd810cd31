/*
 * Cuts a word list at its line ends and tests names by case-sensitive substring search; an empty
 * list passes any name.
 */
#include "Util/FilterWords.h"

namespace {

[[nodiscard]] bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

std::vector<std::string> FilterWords::parse(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (!isLineEnd(c)) {
      word += c;
      continue;
    }
    // For "\r\n" the second character finds the word already empty and adds nothing.
    if (!word.empty())
      words.push_back(word);
    word.clear();
  }
  return words;
}

bool FilterWords::passes(const std::string& name, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (name.find(word) != std::string::npos)
      return false;
  }
  return true;
}
