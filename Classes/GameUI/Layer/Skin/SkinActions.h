// The two things a player does with a skin from any screen that shows one: buy it (SkinShop;
// short of diamonds the mall's diamond page, not in the builds without one; bought, the
// purchase sound and "GOUMAI") and wear it (only an owned skin: the skin service wears it, the
// power popup follows from the skin buff 41 held before, and the dictionary text
// "zhuangbeiskin" shows).
//
// Stateless; GL thread only.
#pragma once

namespace skin_actions {

// True when the skin was bought and credited.
[[nodiscard]] bool buy(int skinId);
// True when the skin was worn; a skin not owned is not.
[[nodiscard]] bool wear(int skinId);

}  // namespace skin_actions
