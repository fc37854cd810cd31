// Where the activity pages send a player to buy: the mall's diamond page. Builds whose
// "code_type" property is 3 or 6 have no mall; the pages then only refresh themselves.
//
// Stateless; GL thread only.
#pragma once

class MallDialog;

namespace activity_mall {

// The mall's page of diamond packs.
constexpr int kDiamondPage = 2;

// Whether this build has a mall.
[[nodiscard]] bool exists();
// Opens the mall on its diamond page over the running scene; null without a mall or when it
// cannot be opened (logged by the mall).
[[nodiscard]] MallDialog* openDiamondPage();

}  // namespace activity_mall
