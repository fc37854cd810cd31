/*
 * Maps a kind's number to its armature movement name; a number outside 1 to 6 gives an empty
 * string, not null.
 */
#include "GameUI/Sprite/Effect/GoneType.h"

[[nodiscard]] const char* goneTypeWordMovement(int type) {
  switch (type) {
    case GONE_CRIT:
      return "baoji";
    case GONE_HIT:
      return "beiji";
    case GONE_HEADSHOT:
      return "baotou";
    case GONE_EXECUTE:
      return "zhansha";
    case GONE_MISS:
      return "miss";
    case GONE_SPECIAL:
      return "bisha";
    default:
      return "";
  }
}
