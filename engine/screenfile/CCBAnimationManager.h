// Plays the named timelines of one screen file on its nodes (see FORMAT.md, Timelines).
//
// The screen reader makes one manager per file (embedded files included) and leaves it in the
// file's root node as its user object. `runAnimationsForSequenceNamed` stops the running
// timeline (its remaining callbacks never fire), puts every animated property at its start
// value (the timeline's value at time 0, or the value from the file when the timeline does
// not animate it), and plays the timeline with the frame loop as an action on the root: it
// advances only while the root runs, and stops for good when the root is cleaned up. At its
// end the last key frames hold, the running name becomes "", the delegate's
// `completedAnimationSequenceNamed` and then the completion callback run, and the chained
// timeline starts unless one of them already started another. Callbacks fire in time order as
// the time passes them, each once; they may run or stop timelines.
//
// Ownership: the root node holds the manager (its user object; screens may take another
// reference). The manager retains the animated nodes other than the root, so it must not
// outlive its root in use. GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/screenfile/TimelineSequence.h"

namespace engine {

class CCBAnimationManagerDelegate;
class Node;
class TimelineAction;

class CCBAnimationManager : public Ref {
 public:
  using CompletedCallback = std::function<void(const std::string& timelineName)>;

  static CCBAnimationManager* create();
  ~CCBAnimationManager() override;

  // Unknown names are logged and change nothing.
  void runAnimationsForSequenceNamed(const char* name);
  // Stops the running timeline where it stands, without completion.
  void stopRunningSequence();
  // The running timeline's name, "" when none runs.
  std::string getRunningSequenceName() const;
  std::string getLastCompletedSequenceName() const { return lastCompleted_; }
  std::string getAutoPlaySequenceName() const { return autoPlay_; }
  std::vector<std::string> getSequenceNames() const;
  bool hasSequence(const std::string& name) const;
  // Seconds; -1 for an unknown name.
  float getSequenceDuration(const std::string& name) const;

  void setDelegate(CCBAnimationManagerDelegate* delegate) { delegate_ = delegate; }
  CCBAnimationManagerDelegate* getDelegate() const { return delegate_; }
  void setAnimationCompletedCallback(CompletedCallback callback) {
    completedCallback_ = std::move(callback);
  }
  // The function a timeline callback calls when its selector was not resolved while reading.
  void setCallFunc(const std::string& selectorName, std::function<void(Node*)> function);
  Node* getRootNode() const { return root_; }

  // Building, used by the screen reader.
  void setRootNode(Node* root) { root_ = root; }
  void addSequence(std::unique_ptr<TimelineSequence> sequence);
  TimelineSequence* findSequence(const std::string& name) const;
  void setAutoPlaySequenceName(const std::string& name) { autoPlay_ = name; }
  // Records the file's value of every animated property (run after the whole file is read).
  void captureBaseValues();

  // Driven by the running timeline's action.
  void advance(float dt);
  void onRunnerStopped(const TimelineAction* runner);

 private:
  struct BaseValue {
    Node* node;
    AnimatedProperty property;
    TimelineValue value;
  };

  CCBAnimationManager() = default;
  void putAtStart(const TimelineSequence& sequence);
  void applyAll(const TimelineSequence& sequence, float time) const;
  // Fires the callbacks up to the time; false when one of them changed the running timeline.
  bool fireCallbacksUpTo(float time);
  void complete();
  void detachRunner();

  Node* root_ = nullptr;
  std::vector<std::unique_ptr<TimelineSequence>> sequences_;
  std::vector<BaseValue> baseValues_;
  std::unordered_map<std::string, std::function<void(Node*)>> callFuncs_;
  std::string autoPlay_;
  CCBAnimationManagerDelegate* delegate_ = nullptr;
  CompletedCallback completedCallback_;

  TimelineSequence* running_ = nullptr;
  TimelineAction* runner_ = nullptr;
  float elapsed_ = 0.0f;
  std::size_t nextCallback_ = 0;
  // Counts timeline starts and stops, so that a callback can tell it changed the timeline.
  unsigned long generation_ = 0;
  std::string lastCompleted_;
};

}  // namespace engine
