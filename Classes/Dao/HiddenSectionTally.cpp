/*
 * Gives the grants a tally in every case: `current` falls back to a shared do-nothing object, so
 * callers need no null check.
 */
#include "Dao/HiddenSectionTally.h"

namespace {

class NoSectionInPlay : public HiddenSectionTally {
 public:
  bool sectionInPlay() override { return false; }
  void countGoods(int /*goodsId*/, int /*count*/) override {}
};

}  // namespace

HiddenSectionTally& HiddenSectionTally::current() {
  static NoSectionInPlay none;
  HiddenSectionTally* tally = registered();
  return tally ? *tally : none;
}
