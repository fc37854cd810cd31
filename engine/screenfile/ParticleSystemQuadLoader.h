// Loads "ParticleSystem" entries: the description "file" under the root path, then
// "totalParticles", "duration" and "positionType" over it. GL thread only.
#pragma once

#include "engine/screenfile/NodeLoader.h"

namespace engine {

class ParticleSystemQuadLoader : public NodeLoader {
 public:
  static ParticleSystemQuadLoader* create();
  ParticleSystemQuadLoader() = default;

 protected:
  Node* createNode(Node* parent, CCBReader* reader) override;
  void applyKindProperties(Node* node, const NodeProperties& properties,
                           CCBReader* reader) override;
};

}  // namespace engine
