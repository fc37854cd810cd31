// The tutorial runner: runs one guide (a numbered sequence of `GuideInfo` steps) at a time and
// keeps the player's progress through each guide in its `Guide` save row (guideIndex: the
// steps run, 0 = never started).
//
// A step shows a talk line (`GuideTalk`), makes a node of the check node visible, points the
// hand (`GuideHand`) at a node of the check node or at a rectangle of the screen, pauses or
// resumes the battle, offers a gift pack and reports analytics; then it may close the
// overlays (isEnd 1), end the guide with its progress saved (isEnd 2), or end it and close
// the tutorial battle (isEnd 3, `GameService::guide1Finish`); a step with `next` runs the
// following one by itself after that many milliseconds. The in-memory guideIndex counts the
// steps run; it is saved by an ending step or by `endGuide`, so the saved index is the number
// of steps before the ending one.
//
// The overlays are made through the registered `GuideOverlays` at the first step and added
// to the running scene ("TalkDialog" at z-order 80, "GuideDialog" at 1); one left on a scene
// that no longer runs (the battle's scene changed) is moved onto the running one.
//
// While a guide runs it holds the database layer's write queue
// (`DataBaseService::setWritesQueued`), so the rules queue their writes until the tutorial
// saves; its end commits them and releases the queue. The check node is the screen whose
// named nodes the steps point at, retained while it is set.
//
// Singleton derived from the engine's reference counting, made on first use (taking the
// small-screen factors as its adjust factors) and never destroyed. GL thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class Guide;
class GuideInfo;
class ScreenLayer;

namespace engine {
class Node;
}  // namespace engine

class GuideService : public engine::Ref {
 public:
  // The analytics events of a step: every step, and the milestones of the first guide.
  static constexpr int kStepEvent = 200000;
  static constexpr int kMilestoneEventBase = 200100;
  // The overlays' names on the running scene.
  static constexpr const char* kTalkName = "TalkDialog";
  static constexpr const char* kHandName = "GuideDialog";

  [[nodiscard]] static GuideService* getInstance();
  ~GuideService() override;

  // The adjust factors a target node's size is scaled by: the small-screen factors, or a
  // screen's own.
  void initAdjustScale();
  void setAdjustScale(float x, float y);
  [[nodiscard]] engine::Vec2 getAdjustScale() const { return {adjustX_, adjustY_}; }

  // Whether the guide should run: false when the property "debug_closeGuide" is not 0, when
  // its save row has left step 0, or when the row cannot be read (logged). While a guide runs,
  // a given layer becomes the check node and the answer is true. Otherwise, with `start`, the
  // layer becomes the check node, the row the running guide, and its first step runs in the
  // next frame. A guide without a save row gets one (guideIndex 0) and runs.
  [[nodiscard]] bool checkNeedGuide(ScreenLayer* layer, int guideId, bool start);
  // Runs the next step of the running guide (see the top of the file); nothing when no guide
  // runs. A step without its `GuideInfo` row ends the guide (logged): the steps run so far are
  // saved, the overlays go and the write queue is released.
  void nextGuide(float dt);
  // With guide id -1: whether any guide runs. Otherwise whether the running guide has that id
  // and, unless index is -1, has run exactly `index` steps.
  [[nodiscard]] bool isGuiding(int guideId, int index) const;
  // With a hand overlay: its visibility now, and the next step shows it. Without one: the
  // visibility the next step that shows the hand gives it, once.
  void setGuideDialogVisible(bool visible);
  // Takes both overlays away, saves the running guide's row at once, commits the queued
  // writes and ends the guide.
  void endGuide();
  // Saves the running guide's row at once; false when there is none or the write failed.
  [[nodiscard]] bool savecommit();
  // Replaces the running guide (the new one retained, the old one released) and holds the
  // write queue while one runs; null ends it without saving.
  void setGuide(Guide* guide);
  [[nodiscard]] Guide* getGuide() const { return guide_.get(); }
  // The screen whose named nodes the steps point at (held); a screen that is cleaned up (off
  // the scene for good) is forgotten.
  void setCheckNode(ScreenLayer* layer);
  [[nodiscard]] ScreenLayer* getCheckNode() const { return checkNode_.get(); }
  // The overlays of the running guide, null while none is made.
  [[nodiscard]] engine::Node* getTalkDialog() const { return talkDialog_.get(); }
  [[nodiscard]] engine::Node* getGuideDialog() const { return guideDialog_.get(); }

  // Analytics of a step: the milestone of the first guide reached at that step, if any
  // (`kMilestoneEventBase` + milestone), and the step row's own report (`kStepEvent`).
  void onEvent(int guideId, int step);
  void onEvent(const GuideInfo& step);
  // The milestone of the first guide at that step, 0 for none.
  [[nodiscard]] static int milestoneOf(int step);

 private:
  GuideService() = default;

  // The step row of the running guide after the steps run; null when there is none.
  [[nodiscard]] GuideInfo* findNextStep() const;
  // Makes the overlays that are missing and puts each on the running scene.
  void placeOverlays();
  // Points the hand as the step says, or keeps it hidden (logged) when its target is missing.
  void showHand(const GuideInfo& step);
  // The hand's target rectangle and centre for a node of the check node; false (logged) when
  // the check node lacks it.
  [[nodiscard]] bool targetOf(const std::string& nodeName, engine::Rect& rect) const;
  // The node of the check node with that name, or null (logged).
  [[nodiscard]] engine::Node* checkNodeNamed(const std::string& nodeName) const;
  void showTalk(const GuideInfo& step);
  // Takes both overlays off their parents and forgets them.
  void removeOverlays();
  // Forgets the check node when it is that node.
  void forgetCheckNode(const engine::Node* node);
  // Saves the row, commits the queued writes, ends the guide and takes the overlays away.
  void finishGuide();

  engine::RefPtr<Guide> guide_;
  engine::RefPtr<engine::Node> talkDialog_;
  engine::RefPtr<engine::Node> guideDialog_;
  engine::RefPtr<ScreenLayer> checkNode_;
  float adjustX_ = 1.0f;
  float adjustY_ = 1.0f;
  bool dialogVisible_ = true;
};
