/*
 * Builds a particle system from a screen-file entry. The node starts with no particles;
 * applyKindProperties then walks kSetters, which loads the description and puts the entry's own
 * keys over it. The order of that table is therefore part of the behaviour.
 */
#include "engine/screenfile/ParticleSystemQuadLoader.h"

#include "engine/base/MakeAutoreleased.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NamedValue.h"
#include "engine/screenfile/NodeProperties.h"
#include "engine/screenfile/PropertySetter.h"
#include "engine/ui/ParticleSystemQuad.h"

namespace engine {
namespace {

using PositionType = ParticleSystemQuad::PositionType;

// FREE has no row because setPositionType passes it as the fallback for other names.
constexpr NamedValue<PositionType> kPositionTypes[] = {{"relative", PositionType::RELATIVE},
                                                       {"grouped", PositionType::GROUPED}};

void setDescription(ParticleSystemQuad& system, const NodeProperties& properties, const char* key,
                    const PropertyContext& context) {
  system.loadDescription(context.reader->resolvePath(properties.getString(key)));
}

void setPositionType(ParticleSystemQuad& system, const NodeProperties& properties, const char* key,
                     const PropertyContext&) {
  system.setPositionType(valueNamed(kPositionTypes, properties.getString(key), PositionType::FREE));
}

// "file" must stay first: a description loaded later could overwrite the values set by the other
// rows. A missing "duration" keeps what the description gave, but one of the wrong type sets -1,
// and a "totalParticles" of the wrong type sets 0.
constexpr PropertySetter<ParticleSystemQuad> kSetters[] = {
    {"file", &setDescription},
    {"duration", &setFloat<ParticleSystemQuad, &ParticleSystemQuad::setDuration, -1>},
    {"positionType", &setPositionType},
    {"totalParticles", &setInt<ParticleSystemQuad, &ParticleSystemQuad::setTotalParticles, 0>},
};

}  // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
  return makeAutoreleased<ParticleSystemQuadLoader>();
}

Node* ParticleSystemQuadLoader::createNode(Node*, CCBReader*) {
  return ParticleSystemQuad::createWithTotalParticles(0);
}

void ParticleSystemQuadLoader::applyKindProperties(Node* node, const NodeProperties& properties,
                                                   CCBReader* reader) {
  // A node of another kind gets none of these keys.
  if (auto* system = nodeOfKind<ParticleSystemQuad>(node, "ParticleSystem"))
    applyPropertySetters(*system, properties, kSetters, {this, reader, Size()});
}

}  // namespace engine
