// The tutorial runner, as the screens ask about it: which guide runs, if any, and how far it
// has come, and the check that starts a guide that has never run.
//
// The current guide is the save record of the running guide (its id and the number of steps
// already run), retained while it runs; none when no guide runs. While a guide runs it holds
// the database layer's write queue (`DataBaseService::setWritesQueued`), so the rules queue
// their writes until the tutorial saves. The check node is the screen
// whose named nodes the steps point at, retained while it is set. Singleton derived from the
// engine's reference counting, made on first use and never destroyed. GL thread only.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Guide;
class ScreenLayer;

class GuideService : public engine::Ref {
 public:
  [[nodiscard]] static GuideService* getInstance();
  ~GuideService() override;

  // With guide id -1: whether any guide runs. Otherwise whether the running guide has that id
  // and, unless index is -1, has run exactly `index` steps.
  [[nodiscard]] bool isGuiding(int guideId, int index) const;
  // Whether the guide should run: false when the property "debug_closeGuide" is not 0, or when
  // the guide's save row has left step 0 (or cannot be read, logged). While a guide runs, a
  // given layer becomes the check node and the answer is true. Otherwise, with `start`, the
  // layer becomes the check node and the guide's row the running guide.
  [[nodiscard]] bool checkNeedGuide(ScreenLayer* layer, int guideId, bool start);
  // Moves the running guide on by one step: the step is counted as run. Nothing when no guide
  // runs or the running guide has no save row (id -1).
  void nextGuide(float dt);
  // Replaces the running guide (the new one retained, the old one released); null ends it.
  void setGuide(Guide* guide);
  [[nodiscard]] Guide* getGuide() const { return guide_.get(); }
  void setCheckNode(ScreenLayer* layer);
  [[nodiscard]] ScreenLayer* getCheckNode() const { return checkNode_.get(); }

 private:
  GuideService() = default;

  engine::RefPtr<Guide> guide_;
  engine::RefPtr<ScreenLayer> checkNode_;
};
