// A character that meets the terrain (the player's, an enemy, the friendly one) as the battle's
// terrain step reaches it: it hands over its contact as it stands (its collision box, its
// vertical direction, its blocking states and the shape it stands on) and takes the resolved
// contact back. A node of the battle takes part in the terrain step when it has this face.
//
// Ownership: the battle holds the node. GL thread only.
#pragma once

#include "Service/Game/TerrainContact.h"

class TerrainContactHolder {
 public:
  virtual ~TerrainContactHolder() = default;
  // The character's contact as it stands now.
  virtual TerrainContact getTerrainContact() const = 0;
  // Takes over the blocking states and the shape stood on of a resolved contact.
  virtual void setTerrainContact(const TerrainContact& contact) = 0;
};
