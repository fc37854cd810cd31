/*
 * Accepts exactly one character after the stem, so with the stem "prop" the name "prop12" gives 0.
 */
#include "Util/NumberedName.h"

namespace numbered_name {

int numberOf(const std::string& name, const std::string& stem, int count) {
  if (name.size() != stem.size() + 1 || name.compare(0, stem.size(), stem) != 0)
    return 0;
  const int number = name.back() - '0';
  return number >= 1 && number <= count ? number : 0;
}

}  // namespace numbered_name
