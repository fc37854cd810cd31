// The base of the wingman's behaviours (WingmanBase.h): a decorator wraps one wingman object
// (the base or another decorator), passes every call on to it and adds one behaviour, set up
// from its own parameter row (`decoratorId`).
//
// A concrete decorator registers its class name at load time (DECLARE_CLASS/IMPLEMENT_CLASS;
// the name in `WingmanUseDecoratorInfo.decoratorName` is the creation key), reads its row in
// `initInfo` and overrides what it adds to: `setWingman` (call this one first: it reads the row;
// then hook up), `initPoint`, `move`, `AI`, `destroy` (call the inner one first or last as the
// behaviour needs; each passes on to the wrapped object), and `getAtt` when it deals damage.
//
// A decorator's own `WingmanBase` state stays empty: the wingman's level, owner, picture and
// configuration are reached through `getWingman()`, the innermost object, or the shortcuts
// below. A decorator that installs something on the character or the battle (a hook, a test, a
// frame-event handler capturing itself) takes it away again in `destroy`.
//
// Ownership: holds one reference on the wrapped object; its end takes the base's frame-event
// handler away, since the base may outlive the chain on a screen's node tree. GL thread only.
#pragma once

#include <string>

#include "GameUI/Sprite/Wingman/WingmanBase.h"
#include "engine/base/Log.h"

class WingmanDecorator : public WingmanBase {
 public:
  ~WingmanDecorator() override;

  // Wraps `inner` (held; the previous one is let go), keeps the row id and reads the row
  // (`initInfo`); false when there is no inner object or the row cannot be read, and the
  // chain then leaves the decorator out. Decorators extend it to hook themselves up.
  [[nodiscard]] virtual bool setWingman(WingmanBase* inner, int decoratorId);
  virtual int getDecoratorId() const { return decoratorId_; }
  // The object wrapped directly (the next one inwards), or null before `setWingman`.
  [[nodiscard]] WingmanBase* getInner() const { return inner_.get(); }

  // Passed on to the wrapped object.
  void initPoint() override;
  void move(float dt) override;
  void AI(float dt) override;
  void destroy() override;
  [[nodiscard]] WingmanBase* getWingman() override;
  void pause() override;
  void resume() override;
  // The wrapped object's attack with weapon type 1 (bullets).
  int getAtt(AttackNature::WeaponType type) override;

 protected:
  WingmanDecorator();

  // Reads the decorator's own row by `getDecoratorId()`; false (logged) when it is missing.
  [[nodiscard]] virtual bool initInfo() = 0;

  // Shortcuts to the innermost wingman's state; the owner is null on screens.
  [[nodiscard]] UserRole* owner() { return getWingman()->getUserRole(); }
  [[nodiscard]] engine::Armature* picture() { return getWingman()->getMain(); }
  int wingmanLevel() { return getWingman()->getLevel(); }
  // The wingman plays an action's movement (priorities 2 and 1); false when refused.
  [[nodiscard]] bool playAction(const std::string& name);
  // An effect armature "armature/wingman/<name>.ExportJson" at speed 0.2, loaded first; null
  // (logged) for an empty name or a file that does not load, and the decorator goes on
  // without it.
  [[nodiscard]] static engine::Armature* makeEffect(const std::string& name);
  // Scales the effect so that its content height becomes `height`; an effect of height 0 keeps
  // its scale (no infinite or undefined scale).
  static void scaleToHeight(engine::Node& effect, float height);

  // The parameter row of that id through its finder (Finders/<Record>Finder.h); null (logged
  // as "<class> has no parameter row <id>") when the row is missing or unreadable.
  template <class Finder>
  [[nodiscard]] auto* readRow(int id) const {
    auto* record = Finder::byId(id).record();
    if (!record)
      LOG_WARNING("%s has no parameter row %d", getClassName().c_str(), id);
    return record;
  }

 private:
  engine::RefPtr<WingmanBase> inner_;
  int decoratorId_ = 0;
};
