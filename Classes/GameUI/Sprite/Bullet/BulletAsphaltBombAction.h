// "BulletAsphaltBombAction": a patch on the ground that a fire shot ignites.
//
// Its bullet's armature marks the patch with a frame event named exactly "onAsphalt": the
// patch's box (the event bone's collider bodies, placed and scaled like a blast box) is kept,
// and the first other moving bullet of nature type 1 (fire) whose armature's box meets it
// ignites the patch (`asphaltBomb`): the blast starts (see BulletBlastAction.h, no sound), the
// bullet takes the row's nature type and shows above the player's character. While the bullet
// lies on the ground (`bombing`) outside its loop phase, it stays just below the character.
//
// Its bullet's own explosion and hits do nothing here. Ownership as for every behaviour
// (BulletAction.h). GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Bullet/BulletBlastAction.h"
#include "Model/Base/ClassRegistration.h"

class BulletAsphaltBombAction : public BulletBlastAction {
  DECLARE_CLASS(BulletAsphaltBombAction)

  static constexpr const char* kPatchEvent = "onAsphalt";
  static constexpr int kFireNature = 1;
  // The burning patch's z order above the character's, and the lying patch's below it.
  static constexpr int kAbovePlayer = 10;
  static constexpr int kBelowPlayer = -1;

  std::string getClassName() const override { return CLAZZ; }
  void move(float dt) override;
  bool stepsInFlight() const override { return true; }
  void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                    int currentFrame) override;
  // The patch ignites.
  void asphaltBomb();
  // The patch's box as of its last "onAsphalt" event.
  const engine::Rect& getPatch() const { return patch_; }

 private:
  BulletAsphaltBombAction() : BulletBlastAction(false) {}
  // Whether a moving bullet of fire other than this one meets the patch.
  [[nodiscard]] bool fireMeetsPatch() const;
  // The player character's z order plus the step; the bullet's own without a character.
  int besidePlayer(int step) const;

  engine::Rect patch_;
};
