// The host's look at the gift packs no lobby path of a new save opens: "GiftPackageTimed" (the
// timed pack 13 alone, sold for diamonds, counting down), "GiftagainDialog" (the close confirmation
// a timed pack asks under the black gift-pack layout), "NewbieGiftFree" (the lobby's free diamonds,
// row 4001) and "NewbieGiftPaid" (row 4002 for money). Main thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace gift_screens {

// Whether the name is one of those above.
[[nodiscard]] bool knows(const std::string& name);
// Makes the dialog of that name into `shown` (not yet on a scene); false when it could not be
// read (logged).
[[nodiscard]] bool open(const std::string& name, engine::RefPtr<engine::Node>* shown);

}  // namespace gift_screens
