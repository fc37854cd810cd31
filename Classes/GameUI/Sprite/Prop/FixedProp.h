// The prop kinds registered by class name that no drop row names (`BloodBagProp`, `GoldProp`,
// `WingmanChipProp` ...): each shows a fixed armature without a `GoodsDropInfo` row, flies to a
// fixed point of the screen or to the top of the player's character, and grants its goods
// itself. One class serves them all, each kind a row of FixedPropKinds.cpp.
//
// Collecting, by kind: a kind "with the base" collects as every prop does (event 800, the flight
// to its screen point) and adds its own grant; a kind "of its own" only takes itself (no
// event), plays its sound ("stone_loot" but for the weapon chip) and flies to the top of the
// character, granting on arrival. Dropping: as every prop, falling and vanishing, at the kind's
// scale; a kind may fix at the drop what it will grant (`setGrant`: the ammunition's weapon, the
// stone's level and count), its getting tips, its movement, or hide itself when the player may
// not have it yet (far off the stage, so nothing collects it before it vanishes).
//
// Ownership: as every prop (Prop.h). GL thread only.
#pragma once

#include <string>
#include <vector>

#include "GameUI/Sprite/Prop/Prop.h"

struct FixedPropKind;

class FixedProp : public Prop {
 public:
  // The registry's creator of every kind: a new prop of the kind the class name names (its
  // set-up run), or null for a name of no kind.
  [[nodiscard]] static void* createInstance(const std::string& className);

  std::string getClassName() const override;
  void resetState(const DropElementVO& description) override;
  void geted() override;
  void onActionEnd() override;

  const FixedPropKind& getKind() const { return *kind_; }
  // The goods this drop grants and how many, fixed by the kind when it drops (0, 0 for a kind
  // whose grant is fixed or rolled on collection).
  int getGrantedGoodsId() const { return grantedGoodsId_; }
  int getGrantedCount() const { return grantedCount_; }
  void setGrant(int goodsId, int count) {
    grantedGoodsId_ = goodsId;
    grantedCount_ = count;
  }

 protected:
  explicit FixedProp(const FixedPropKind& kind) : kind_(&kind) {}
  [[nodiscard]] bool init(const std::string& className) override;

 private:
  const FixedPropKind* kind_;
  int grantedGoodsId_ = 0;
  int grantedCount_ = 0;
};

// The kinds, in the order they are registered (FixedPropKinds.cpp).
const std::vector<FixedPropKind>& fixedPropKinds();

// One kind of the table: how it shows, where it flies and what it grants.
struct FixedPropKind {
  enum class Target { kScreenPoint, kPlayerTop, kNone };

  const char* name;
  const char* armature;  // empty: it shows nothing
  float scale;
  Target target;
  float x, y;  // the screen point
  int hudKind;
  // Collecting with the base (event 800, the screen point) rather than on its own, and the
  // sound of a collection on its own.
  bool withBase;
  const char* ownSound;
  // What it grants on collection, and on arrival (null: nothing).
  void (*onCollected)(FixedProp& prop);
  void (*onArrived)(FixedProp& prop);
  // What the kind fixes when it drops, after the shared reset (null: nothing).
  void (*onDropped)(FixedProp& prop, const DropElementVO& description);
};
