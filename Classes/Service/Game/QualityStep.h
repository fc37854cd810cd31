// The quality steps of skins and wingmen: the item moves to the same item one quality higher
// for diamonds and goods (a skin's souls, the wingman debris 7).
//
// A skin has a next quality only as `UserSkinService::upQuality` takes it: its "upQualityId" is
// 1 or more and the looks of that id carry the skin's own name. A wingman kind has one when it
// is owned and the row of id + 1 carries its name. Without a next quality nothing is charged.
//
// A step re-reads the item at the tap and writes the diamonds, the goods, the item's new row
// and (for the equipped wingman) the re-equip in one save transaction: a refused write takes
// nothing. The step's analytics are reported here; its caller presents the outcome.
//
// Stateless; GL thread only.
#pragma once

class UserSkin;

class QualityStep {
 public:
  static constexpr int kDebrisGoodsId = 7;

  enum class Outcome {
    kRaised,
    kNoNextQuality,  // no next quality, or an item not owned
    kShortOfDiamonds,
    kShortOfGoods,  // souls or debris
    kNotSaved,      // the save refused a write: nothing was taken
  };

  // What the next step costs; `nextId` 0 when there is none.
  struct Cost {
    int nextId = 0;
    int goodsId = 0;
    int held = 0;
    int needed = 0;
    int price = 0;
  };

  [[nodiscard]] static Cost ofSkin(const UserSkin& skin);
  [[nodiscard]] static Cost ofWingman(int wingmanId);

  // Raises the skin's row (an owned skin) to its next quality at level 0.
  [[nodiscard]] static Outcome raiseSkin(UserSkin* skin);
  // Raises the owned wingman step w to w + 1 at level 0, equipped when w was.
  [[nodiscard]] static Outcome raiseWingman(int wingmanId);

 private:
  // The short-of checks of a cost, the diamonds first (their refusal shows its message).
  [[nodiscard]] static Outcome checkFunds(const Cost& cost);
};
