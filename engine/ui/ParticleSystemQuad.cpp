/*
 * Keeps the running state of an emitter on a node that asks for frame updates. Each start clears
 * the clock, and update adds up seconds until the duration is reached. Loading a description
 * restarts the system as its last step, once the new values are stored.
 */
#include "engine/ui/ParticleSystemQuad.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/ui/PlistReader.h"

namespace engine {
namespace {

// The shared static gives absent keys something to refer to that outlives the call.
const Value& field(const ValueMap& map, const char* key) {
  static const Value none;
  auto found = map.find(key);
  return found == map.end() ? none : found->second;
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plist) {
  ParticleSystemQuad* system = createWithTotalParticles(0);
  if (system)
    system->loadDescription(plist);
  return system;
}

bool ParticleSystemQuad::loadDescription(const std::string& plist) {
  // Stored before reading, so getFile names the description even when loading fails.
  file_ = plist;
  ValueMap description = PlistReader::readFile(plist);
  if (description.empty()) {
    LOG_NOTE("particle description %s is missing or empty", plist.c_str());
    return false;
  }
  duration_ = field(description, "duration").asFloat();
  emissionRate_ = field(description, "emissionRate").asFloat();
  textureFile_ = field(description, "textureFileName").asString();
  setTotalParticles(field(description, "maxParticles").asInt());
  return true;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int count) {
  auto* system = new (std::nothrow) ParticleSystemQuad();
  if (system && system->init()) {
    system->setTotalParticles(count);
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

bool ParticleSystemQuad::init() {
  if (!Node::init())
    return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  scheduleUpdate();
  return true;
}

void ParticleSystemQuad::setTotalParticles(int count) {
  totalParticles_ = std::max(count, 0);
  resetSystem();
}

void ParticleSystemQuad::resetSystem() {
  active_ = true;
  elapsed_ = 0.0f;
  // A system created from a readable description counts 2: one start from
  // createWithTotalParticles, one from loadDescription.
  ++startCount_;
}

void ParticleSystemQuad::stopSystem() {
  active_ = false;
}

void ParticleSystemQuad::update(float dt) {
  if (!active_)
    return;
  elapsed_ += dt;
  // A negative duration never ends. With a duration of 1 and steps of 0.4, the third update
  // reaches 1.2 and stops.
  if (duration_ < 0.0f || elapsed_ < duration_)
    return;
  stopSystem();
  // Must stay last: leaving the parent may release the final reference and destroy this object.
  if (autoRemoveOnFinish_)
    removeFromParent();
}

}  // namespace engine
