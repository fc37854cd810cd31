#include "Action/RandomAction.h"

RandomAction::GroupCache& RandomAction::ramdomTypeCache() {
  static GroupCache cache;
  return cache;
}
