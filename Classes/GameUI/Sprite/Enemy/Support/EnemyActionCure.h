// A healer: once alert and on screen it looks along the battle's enemies for the first hurt,
// living ally (not itself) and takes it as its target; when that ally stands within its range
// it wants to heal (30 to 59 plus its cure share). Its healing movement's frame event holding
// "cure" sends a particle flying on a curve from the healer to every hurt, living ally within
// range; the ally gains its cure share of its maximum health when the particle arrives, if it
// still lives and is still hurt. Ends on completion.
//
// The particles go with the behaviour: at the owner's next life, transform or destroy those
// still flying stop and leave the scene, and no arrival calls back. A particle that does not
// load is logged and left out: the ally is then healed at once.
// Parameters: an `EnemyCureInfo` record. GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Enemy/EnemyAction.h"
#include "Model/Base/ClassRegistration.h"
#include "Model/Config/EnemyCureInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ParticleSystemQuad.h"

class EnemyActionCure : public EnemyAction {
  DECLARE_CLASS(EnemyActionCure)

  static constexpr const char* kCureEvent = "cure";

  ~EnemyActionCure() override;

  [[nodiscard]] bool init(int actionId) override;
  void AI(float dt) override;
  [[nodiscard]] bool actionStart() override;
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  void animationEvent(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movementId) override;

  [[nodiscard]] EnemyCureInfo* getCureInfo() const { return cureInfo_.get(); }
  // The particles on their way to an ally.
  const std::vector<engine::RefPtr<engine::ParticleSystemQuad>>& getFlights() const {
    return flights_;
  }
  // What a cure gives an ally: its cure share of its maximum health.
  [[nodiscard]] int cureAmount(const Enemy& ally) const;

 private:
  // The first hurt, living ally other than the owner, in the battle's order; null for none.
  [[nodiscard]] Enemy* firstHurtAlly() const;
  [[nodiscard]] bool inRange(const Enemy& ally) const;
  void cure(Enemy& ally);
  void arrive(engine::ParticleSystemQuad* particle, const engine::RefPtr<Enemy>& ally);
  void heal(Enemy& ally) const;
  void dropFlights();

  engine::RefPtr<EnemyCureInfo> cureInfo_;
  std::vector<engine::RefPtr<engine::ParticleSystemQuad>> flights_;
};
