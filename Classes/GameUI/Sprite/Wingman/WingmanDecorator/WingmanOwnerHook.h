// The hooks the support wingmen set on their character (`UserRole`: falling, the fall's end,
// slowing, poison): each hook calls one member of one decorator, and can tell whose it is, so
// that a decorator going away takes away its own hook and never one a later wingman installed.
// Header-only; GL thread only.
#pragma once

#include "GameUI/Sprite/Role/UserRole.h"

namespace wingman_owner_hook {

// The hook calling `Member` of `self`; small enough that installing it allocates nothing.
template <class Decorator, bool (Decorator::*Member)()>
struct MemberHook {
  Decorator* self;
  bool operator()() const { return (self->*Member)(); }
};

using Getter = UserRole::Hook (UserRole::*)() const;
using Setter = void (UserRole::*)(UserRole::Hook);

// Empties the hook when it is still `own` (the same member of the same decorator).
template <class Hook>
void takeAway(UserRole& role, Getter get, Setter set, const Hook& own) {
  const UserRole::Hook hook = (role.*get)();
  const Hook* installed = hook.template target<Hook>();
  if (installed && installed->self == own.self)
    (role.*set)(nullptr);
}

}  // namespace wingman_owner_hook
