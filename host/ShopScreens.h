// The host's look at the mall on each of its pages ("MallDialog1" gold, "MallDialog2" diamonds,
// "MallDialog3" the market, "MallDialog4" month cards) and at the shop in each of its layouts
// ("ShopDialog4", "ShopDialog6", "ShopDialog8" packs a page, and "ShopDialog4Black" to
// "ShopDialog8Black" in the black look), each opened on its diamond page. Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace shop_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the dialog of that name, opened on its page, into `shown` (not yet on a scene); false
// when it could not be read (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace shop_screens
