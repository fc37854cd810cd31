// A floating damage number or combat word over a fighter. Plain numbers pop and drift up;
// numbers of the other kinds pop on a background and fade; a word (any value of kind 6, and a
// value of 0 of any kind but 0) plays its movement of the word armature "beiji_zi".
//
// Stacked counters: the words of kinds 2 to 4 (hit, head shot, execution) do not float where
// they were made. Each stands in the process-wide register of counters, laid out one under the
// other at (670, 325 - 60 x n) in the order they came; a further hit of a kind already standing
// there counts on its sprite (`addDigitalCount`, which the maker calls first), whose counter
// then reads ":<count>". With the property "banhao" set to 1 nothing is stacked: those words
// float like the others. `deleteDigital` empties the register when a battle ends.
//
// Ownership: autoreleased from `create`; the maker adds it to the battle. The register holds one
// reference on each sprite it lists, so a sprite torn down with its parent is never reached
// through a stale entry. Plain numbers (kind 0), made for every hit, are reused: one that left
// the battle waits in a process-wide stock with its pop and drift, and `create` takes it back
// for the next plain number, so that a steady battle makes none anew. `loadTex` fills that
// stock with new plain numbers, so that a battle's hits take their numbers from it from the
// first on; `deleteDigital` empties it too. GL thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameUI/Sprite/Effect/GoneType.h"
#include "GameUI/Sprite/SpriteBase.h"
#include "engine/actions/Action.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Armature;
class Label;
}  // namespace engine

class GoneDigitalSprite : public SpriteBase {
 public:
  // Where the stacked counters stand: the first at (kCounterX, kCounterTop), each next
  // kCounterStep lower.
  static constexpr float kCounterX = 670.0f;
  static constexpr float kCounterTop = 325.0f;
  static constexpr float kCounterStep = 60.0f;

  // A number or word of that value and kind made at (x, y), autoreleased; null when its
  // pictures cannot be made.
  [[nodiscard]] static GoneDigitalSprite* create(int value, GoneType type, float x, float y);

  using SpriteBase::init;
  [[nodiscard]] virtual bool init(int value, GoneType type, float x, float y);
  GoneType getType() const { return type_; }
  void setType(GoneType type) { type_ = type; }

  // Loads the word armature and the word pictures of the current language, and fills the stock
  // of plain numbers.
  static void loadTex();
  // Counts one more hit of a stacking kind on the sprite of that kind already standing;
  // false when there is none, the kind does not stack or "banhao" is 1.
  [[nodiscard]] static bool addDigitalCount(GoneType type);
  // Lays the stacked counters out and refreshes their texts.
  static void upDataDigital();
  // Forgets every stacked counter.
  static void deleteDigital();
  // The stacked sprites in their order, with their counts.
  static const std::vector<std::pair<engine::RefPtr<GoneDigitalSprite>, int>>& getDigitalCount();

  // The end of a plain number's pop: the drift up, then `actionEnd1`.
  void scaleEnd();
  // The end of a life: leaves the register and, 0.2 s later, the battle.
  void actionEnd();
  // Leaves the battle.
  void actionEnd1();

  [[nodiscard]] engine::Label* getNumberLabel() const { return numberLabel_; }
  [[nodiscard]] engine::Label* getCounterLabel() const { return counterLabel_; }
  [[nodiscard]] engine::Armature* getWordArmature() const { return wordArmature_; }

 protected:
  GoneDigitalSprite() = default;

 private:
  [[nodiscard]] bool makeWord(GoneType type);
  [[nodiscard]] bool makeNumber(int value, GoneType type);
  // Places the sprite at (x, y), shifted as its kind floats, and starts its life.
  void place(float x, float y);
  // The pop and fade of the kind, run unless the sprite stacks.
  void runLife();
  // A plain number's pop and drift, made once for all its lives.
  void makePlainLife();
  void runPlainLife();
  // Fills the stock of ended plain numbers with new ones, showing nothing yet.
  static void stockPlainNumbers();
  // A plain number again, showing the value, from the stock; null when the stock is empty.
  [[nodiscard]] static GoneDigitalSprite* reusedPlainNumber(int value, float x, float y);
  // Whether the sprite is a plain number that the stock takes back.
  [[nodiscard]] bool isPlainNumber() const { return !isWord_ && type_ == GONE_NONE; }

  GoneType type_ = GONE_NONE;
  // Children of this sprite.
  engine::Label* numberLabel_ = nullptr;
  engine::Label* counterLabel_ = nullptr;
  engine::Armature* wordArmature_ = nullptr;
  bool isWord_ = false;
  // A plain number's life: the pop, then the drift by a new rise each time.
  engine::RefPtr<engine::Action> pop_;
  engine::RefPtr<engine::Action> drift_;
  engine::RefPtr<engine::MoveBy> rise_;
};
