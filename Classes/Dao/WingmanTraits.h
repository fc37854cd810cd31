// The texts of a wingman's traits. A trait is an "ObjCharacterInfo" row of the wingman's kind
// ("showId" = the kind's first id, kind x 10) with the buff of its "BuffUpgradeInfo"; its value
// at a level is int(baseValue + growValue x level).
//
// A trait's "describe" is a text key or a printf format taking that one whole number; it is
// formatted only when its conversions match (ConfigFormat), else shown as it stands and logged.
// A trait whose buff id is negative has no number: its text is shown as it is.
//
// Stateless; GL thread only.
#pragma once

#include <string>
#include <vector>

class BuffUpgradeInfo;

class WingmanTraits {
 public:
  static int valueAt(const BuffUpgradeInfo& buff, int level);

  // One trait's "describe" formatted with its value at the level ("" without the row).
  static std::string describe(int objCharacterInfoId, int level);

  // Appends the shown traits of the wingman's kind, in table order, as localised texts. Only
  // the first line appended takes the level; the later ones show their base value.
  static void appendLines(int wingmanId, std::vector<std::string>& lines, int level);
};
