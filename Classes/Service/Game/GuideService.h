// The tutorial runner. For now the part the screens ask about: which guide runs, if any, and
// how far it has come; playing the steps comes with the tutorial itself.
//
// The current guide is the save record of the running guide (its id and the number of steps
// already run), retained while it runs; none when no guide runs. Singleton derived from the
// engine's reference counting, made on first use and never destroyed. GL thread only.
#pragma once

#include "engine/base/Ref.h"

class Guide;

class GuideService : public engine::Ref {
 public:
  static GuideService* getInstance();
  ~GuideService() override;

  // With guide id -1: whether any guide runs. Otherwise whether the running guide has that id
  // and, unless index is -1, has run exactly `index` steps.
  bool isGuiding(int guideId, int index) const;
  // Replaces the running guide (the new one retained, the old one released); null ends it.
  void setGuide(Guide* guide);
  Guide* getGuide() const { return guide_; }

 private:
  GuideService() = default;

  Guide* guide_ = nullptr;
};
