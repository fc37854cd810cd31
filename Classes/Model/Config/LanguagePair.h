// The rule of the paired language columns of configuration records ("priceRmb"/"priceDollar",
// "needCN"/"needEN" ...): language 1 reads the first column of the pair, every other language
// the second. The language is asked at every call (of the registered `CurrentLanguage`), so a
// change shows at once. Code that picks a language column in SQL text uses the same rule.
// Stateless; GL thread only.
#pragma once

class LanguagePair {
 public:
  static constexpr int kFirstColumnLanguage = 1;

  // True when the current language reads the first column of a pair.
  [[nodiscard]] static bool usesFirstColumn();
};
