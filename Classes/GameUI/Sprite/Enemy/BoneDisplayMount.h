// A piece a behaviour puts on a bone of its owner's armature (a vehicle's wheel, a turret): the
// piece becomes the bone's display 1 and is shown, fixed against the movement data. The mount
// remembers what the bone had, so that `unmount` gives the bone back as it was: its earlier
// display 1 (or none: the piece leaves the bone's list) and the display it showed, switched by
// the movements again. An enemy idle in its pool thus keeps no piece of its last life. Unmounting
// also drops the piece's event callbacks, so nothing the piece plays later reaches its behaviour.
//
// Ownership: holds the bone and the piece (and the bone's earlier display) until unmounted; the
// owner's armature holds the bone too. GL thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/RefPtr.h"

class BoneDisplayMount {
 public:
  static constexpr int kPieceDisplay = 1;

  BoneDisplayMount() = default;
  BoneDisplayMount(const BoneDisplayMount&) = delete;
  BoneDisplayMount& operator=(const BoneDisplayMount&) = delete;
  ~BoneDisplayMount() { unmount(); }

  // Puts the piece on the body's bone of that name and shows it; false (nothing changed) when
  // the body, the bone or the piece is missing. A mount already holding a piece unmounts first.
  [[nodiscard]] bool mount(engine::Armature* body, const std::string& boneName,
                           engine::Armature* piece);
  // Shows the piece again when a movement switched the bone to another display.
  void show() const;
  // A call that shows the piece again (as `show`) while it stays mounted; it holds no pointer
  // to the mount, so it may outlive it and then does nothing.
  [[nodiscard]] std::function<void()> showAgain() const;
  // Gives the bone back as it was and drops the piece's callbacks; nothing when not mounted.
  void unmount();
  [[nodiscard]] engine::Armature* piece() const { return piece_.get(); }
  [[nodiscard]] engine::Bone* bone() const { return bone_.get(); }

 private:
  engine::RefPtr<engine::Bone> bone_;
  engine::RefPtr<engine::Armature> piece_;
  engine::RefPtr<engine::Node> previous_;
  int pieceIndex_ = kPieceDisplay;
  int previousIndex_ = -1;
  bool previousFixed_ = false;
  // True while this mount's piece is on; the calls of `showAgain` share it.
  std::shared_ptr<bool> mounted_;
};
