#include "engine/screenfile/ParticleSystemQuadLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
  return makeAutoreleased<ParticleSystemQuadLoader>();
}

Node* ParticleSystemQuadLoader::createNode(Node*, CCBReader*) {
  return ParticleSystemQuad::createWithTotalParticles(0);
}

void ParticleSystemQuadLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                                   CCBReader* reader) {
  auto* system = nodeOfKind<ParticleSystemQuad>(node, "ParticleSystem");
  if (!system)
    return;
  if (properties.has("file"))
    system->loadDescription(reader->resolvePath(properties.getString("file")));
  if (properties.has("duration"))
    system->setDuration(properties.getFloat("duration", -1.0f));
  if (properties.has("positionType")) {
    std::string type = properties.getString("positionType");
    system->setPositionType(type == "relative"  ? ParticleSystemQuad::PositionType::RELATIVE
                            : type == "grouped" ? ParticleSystemQuad::PositionType::GROUPED
                                                : ParticleSystemQuad::PositionType::FREE);
  }
  if (properties.has("totalParticles")) {
    system->setTotalParticles(properties.getInt("totalParticles", 0));
  }
}

}  // namespace engine
