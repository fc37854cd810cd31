// A particle emitter's state, without particles: the description it was made from, the
// number of particles it allows, how long it emits, how its particles follow it, the colours
// its particles start and end with, and whether it is active. It draws nothing.
// `setTotalParticles` rebuilds the system and starts it anew (the way screens restart emitters
// read from a screen file); `resetSystem` starts it anew; `stopSystem` ends the emission. A
// system with a duration of 0 or more stops after that many seconds of running (the frame loop
// drives it) and, with auto-remove on, then leaves its parent. GL thread only.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystemQuad : public Node {
 public:
  enum class PositionType { FREE, RELATIVE, GROUPED };
  static constexpr float DURATION_INFINITY = -1.0f;

  // Reads "maxParticles", "duration", "emissionRate" and "textureFileName" from a particle
  // description (a property list); a missing description gives an endless system of 0
  // particles (logged).
  static ParticleSystemQuad* create(const std::string& plist);
  static ParticleSystemQuad* createWithTotalParticles(int count);

  bool init() override;
  // Takes count, duration, rate and texture from a description and starts anew; false when
  // the description is missing or empty (logged).
  bool loadDescription(const std::string& plist);
  const std::string& getFile() const { return file_; }
  const std::string& getTextureFile() const { return textureFile_; }

  void setTotalParticles(int count);
  int getTotalParticles() const { return totalParticles_; }
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  void setEmissionRate(float rate) { emissionRate_ = rate; }
  float getEmissionRate() const { return emissionRate_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  PositionType getPositionType() const { return positionType_; }
  // The direction the particles leave in, degrees counter-clockwise from the positive x axis.
  void setAngle(float degrees) { angle_ = degrees; }
  float getAngle() const { return angle_; }
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  // The colour of a particle when it is born and when it dies; opaque white until set.
  void setStartColor(const Color4F& color) { startColor_ = color; }
  const Color4F& getStartColor() const { return startColor_; }
  void setEndColor(const Color4F& color) { endColor_ = color; }
  const Color4F& getEndColor() const { return endColor_; }

  void resetSystem();
  void stopSystem();
  bool isActive() const { return active_; }
  // Seconds emitted since the last start.
  float getElapsed() const { return elapsed_; }
  // How many times the system was started anew (its first start counts).
  int getStartCount() const { return startCount_; }

  void update(float dt) override;

 protected:
  ParticleSystemQuad() = default;

 private:
  std::string file_;
  std::string textureFile_;
  int totalParticles_ = 0;
  float duration_ = DURATION_INFINITY;
  float emissionRate_ = 0.0f;
  PositionType positionType_ = PositionType::FREE;
  float angle_ = 0.0f;
  bool autoRemoveOnFinish_ = false;
  Color4F startColor_{1.0f, 1.0f, 1.0f, 1.0f};
  Color4F endColor_{1.0f, 1.0f, 1.0f, 1.0f};
  bool active_ = false;
  float elapsed_ = 0.0f;
  int startCount_ = 0;
};

}  // namespace engine
