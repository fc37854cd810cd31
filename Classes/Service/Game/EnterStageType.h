// The kinds of the entry banner that opens an endless level or a portal map
// (`EnterStageTipsDialog`): each kind plays its own timeline "tlInto_<kind>".
#pragma once

enum EM_ENTERSTAGE_TYPE : int {
  // No banner of its own: a portal map whose map value has no kind.
  ENTERSTAGE_NONE = 0,
  // An endless level has finished loading.
  ENTERSTAGE_ENDLESS = 1,
  // Portal maps by their map value divided by 100: 3, 2 and 1.
  ENTERSTAGE_PORTAL_3 = 2,
  ENTERSTAGE_PORTAL_2 = 3,
  ENTERSTAGE_PORTAL_1 = 4,
};

// The banner kind of a portal map by its map value (`CrossmapInfo::getMap`, divided by 100
// with integer division): 1 gives kind 4, 2 kind 3, 3 kind 2, any other value none.
constexpr EM_ENTERSTAGE_TYPE enterStageTypeOfPortalMap(int mapValue) {
  switch (mapValue / 100) {
    case 1:
      return ENTERSTAGE_PORTAL_1;
    case 2:
      return ENTERSTAGE_PORTAL_2;
    case 3:
      return ENTERSTAGE_PORTAL_3;
    default:
      return ENTERSTAGE_NONE;
  }
}

// True for the kinds that have a timeline (1 to 4).
[[nodiscard]] constexpr bool enterStageTypeHasTimeline(int type) {
  return type >= ENTERSTAGE_ENDLESS && type <= ENTERSTAGE_PORTAL_1;
}
