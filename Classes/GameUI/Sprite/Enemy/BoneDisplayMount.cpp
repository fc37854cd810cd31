/*
 * Swaps a piece into a bone's display list and later puts the earlier state back. Mounting records
 * the slot's old content, the shown index and the fixed flag, which unmounting replays in reverse.
 * Delayed calls share a flag with the mount instead of pointing to it.
 */
#include "GameUI/Sprite/Enemy/BoneDisplayMount.h"

bool BoneDisplayMount::mount(engine::Armature* body, const std::string& boneName,
                             engine::Armature* piece) {
  engine::Bone* bone = body && piece ? body->getBone(boneName) : nullptr;
  if (!bone)
    return false;
  // Has to come before the bone's state is read: on the same bone, the old piece would otherwise
  // be remembered as the earlier display.
  unmount();
  bone_ = bone;
  piece_ = piece;
  previous_ = bone->getDisplay(kPieceDisplay);
  previousIndex_ = bone->getDisplayIndex();
  previousFixed_ = bone->isDisplayFixedByCode();
  bone->addDisplay(piece, kPieceDisplay);
  // A bone with no display at all takes the piece as its first.
  pieceIndex_ = bone->getDisplay(kPieceDisplay) == piece ? kPieceDisplay : 0;
  mounted_ = std::make_shared<bool>(true);
  show();
  return true;
}

void BoneDisplayMount::show() const {
  if (bone_ && bone_->getDisplay(pieceIndex_) == piece_.get())
    bone_->changeDisplayWithIndex(pieceIndex_, true);
}

std::function<void()> BoneDisplayMount::showAgain() const {
  if (!piece_)
    return [] {};
  return [bone = bone_, piece = piece_, index = pieceIndex_, mounted = mounted_] {
    if (*mounted && bone->getDisplay(index) == piece.get())
      bone->changeDisplayWithIndex(index, true);
  };
}

void BoneDisplayMount::unmount() {
  if (!piece_)
    return;
  *mounted_ = false;
  // Drops only this mount's share; calls handed out earlier still hold the flag and read false.
  mounted_ = nullptr;
  piece_->getAnimation()->setFrameEventCallFunc(nullptr);
  piece_->getAnimation()->setMovementEventCallFunc(nullptr);
  piece_->getAnimation()->stop();
  // If something else has taken the slot since, the bone is left as it is.
  if (bone_->getDisplay(pieceIndex_) == piece_.get()) {
    if (previous_)
      bone_->addDisplay(previous_.get(), pieceIndex_);
    else
      bone_->removeDisplay(pieceIndex_);
    // Comes after the slot is refilled, since the index to show may be that very slot.
    bone_->changeDisplayWithIndex(previousIndex_, previousFixed_);
  }
  piece_->removeFromParent();
  piece_ = nullptr;
  previous_ = nullptr;
  bone_ = nullptr;
}
