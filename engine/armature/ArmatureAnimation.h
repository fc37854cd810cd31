// The playback of one armature's movements: which movement plays, where its playhead is, how
// fast it runs, and the events it raises.
//
// Time: the playhead counts frames of 1/60 s; each armature update moves it by
// dt x 60 x speed scale x the movement's own speed. A speed scale of 0 freezes the movement:
// the playhead, the pose and the events stand still until the scale changes.
//
// Events, all raised from the armature's update inside the frame loop, never from the call
// that caused them:
// - movement events: START in the first update after a movement is played (whatever the
//   speed), COMPLETE (1) when a movement that does not loop reaches its duration (it then
//   stops on its last pose), LOOP_COMPLETE (2) each time a looping movement wraps;
// - frame events: a key frame with an event name raises it on its bone in the update whose
//   playhead reaches that frame: each update covers the frames after the playhead's old place
//   up to and including its new one, and the first update after a play, a jump or a wrap also
//   covers the frame it starts on, so an event on frame 0 fires and none is lost or repeated
//   at a wrap (a looping movement's frame at its duration is its next lap's frame 0). A single
//   update wraps at most `kMaxWrapsPerUpdate` times; longer steps drop the extra laps.
// An update gathers its events first and raises them in order after the pose is set, so a
// callback sees the new pose and may play, stop or remove the armature safely; events already
// gathered are still raised.
//
// Ownership: owned by its armature. GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Armature;
class Bone;
struct MovementData;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation {
 public:
  static constexpr int kMaxWrapsPerUpdate = 4;

  using MovementEventCallback =
      std::function<void(Armature* armature, MovementEventType type, const std::string& movement)>;
  using FrameEventCallback = std::function<void(Bone* bone, const std::string& event,
                                                int originFrameIndex, int currentFrameIndex)>;

  explicit ArmatureAnimation(Armature* armature);
  ~ArmatureAnimation();
  ArmatureAnimation(const ArmatureAnimation&) = delete;
  ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

  // Plays a movement from its first frame. `loop`: -1 as the movement's data says, 0 once,
  // above 0 looping. `durationTo` (the engine's blend length) is accepted for callers and not
  // used: movements switch at once. An unknown name or index is logged and changes nothing.
  void play(const std::string& movementName, int durationTo = -1, int loop = -1);
  void playWithIndex(int index, int durationTo = -1, int loop = -1);
  // Moves the playhead of the current movement to a frame (held within the duration) and
  // plays on from there, or holds there.
  void gotoAndPlay(int frameIndex);
  void gotoAndPause(int frameIndex);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // Stops the movement where it is; no event is raised.
  void stop();

  void setSpeedScale(float scale);
  float getSpeedScale() const { return speedScale_; }

  // The name of the movement played last ("" before any).
  const std::string& getCurrentMovementID() const;
  int getCurrentFrameIndex() const;
  // True while a movement runs: played, not paused, not stopped and not completed.
  bool isPlaying() const { return movement_ && running_ && !paused_; }
  bool isPause() const { return paused_; }
  bool isComplete() const { return movement_ && !running_ && completed_; }
  int getMovementCount() const;

  void setMovementEventCallFunc(MovementEventCallback callback);
  void setFrameEventCallFunc(FrameEventCallback callback);

  // Used by the armature's frame: moves the playhead by dt seconds and gathers the events on
  // the way; once the armature has posed its bones, `raiseGatheredEvents` raises them.
  void advance(float dt);
  void raiseGatheredEvents();
  // The playhead in frames (fractional).
  float getPlayhead() const { return playhead_; }
  const MovementData* getCurrentMovement() const { return movement_; }

 private:
  struct PendingEvent {
    bool isFrameEvent = false;
    MovementEventType type = MovementEventType::START;
    const std::string* name = nullptr;  // the event or movement name, in the shared data
    RefPtr<Bone> bone;
    int originFrame = 0;
    int currentFrame = 0;
  };

  void start(int index, int loop);
  // Moves the playhead towards `target`, wrapping or completing at the duration, and gathers
  // the events on the way.
  void advancePlayhead(float target, float duration);
  // Gathers the frame events of the key frames between the two frames.
  void gatherFrameEvents(float from, float to, bool includeFrom, bool includeTo);
  void gatherMovementEvent(MovementEventType type);

  Armature* armature_;  // owns this playback
  const MovementData* movement_ = nullptr;
  float playhead_ = 0.0f;
  float speedScale_ = 1.0f;
  bool loop_ = false;
  bool running_ = false;
  bool paused_ = false;
  bool completed_ = false;
  bool startPending_ = false;
  // The next update also covers the frame the playhead stands on (after a play or a jump).
  bool fromFrameOpen_ = false;
  // Kept between frames so that gathering allocates nothing once it has grown.
  std::vector<PendingEvent> pending_;
  std::vector<PendingEvent> raising_;
  // Shared so that a callback replaced while it runs stays alive until it returns.
  std::shared_ptr<MovementEventCallback> movementCallback_;
  std::shared_ptr<FrameEventCallback> frameCallback_;
};

}  // namespace engine
