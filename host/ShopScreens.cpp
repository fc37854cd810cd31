/*
 * Looks a screen name up in a fixed table and builds the mall or shop dialog which that row
 * describes. knows() and open() search the same table, so a new row is enough for both to accept
 * its name.
 */
#include "ShopScreens.h"

#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Shop/ShopDialog.h"

namespace shop_screens {

namespace {

struct Screen {
  const char* name;
  int mallPage;   // the mall's page, or 0 for a shop layout
  int shopPacks;  // the shop's packs a page
  bool black;
};

// The page decides the kind of dialog: a row with page 0 goes to the shop branch of open(), where
// its packs and black flag are used.
constexpr Screen kScreens[] = {
    {"MallDialog1", MALL_GOLD, 0, false},   {"MallDialog2", MALL_DIAMOND, 0, false},
    {"MallDialog3", MALL_MARKET, 0, false}, {"MallDialog4", MALL_MONTH_CARD, 0, false},
    {"ShopDialog4", 0, 4, false},           {"ShopDialog6", 0, 6, false},
    {"ShopDialog8", 0, 8, false},           {"ShopDialog4Black", 0, 4, true},
    {"ShopDialog6Black", 0, 6, true},       {"ShopDialog8Black", 0, 8, true},
};

const Screen* find(const std::string& name) {
  for (const Screen& screen : kScreens) {
    if (name == screen.name)
      return &screen;
  }
  return nullptr;
}

}  // namespace

bool knows(const std::string& name) {
  return find(name) != nullptr;
}

// The caller's pointer is written only on success; an unknown name or a dialog that was not
// created leaves it as it was.
bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  const Screen* screen = find(name);
  if (!screen)
    return false;
  if (screen->mallPage != 0) {
    MallDialog* mall = MallDialog::createInstance();
    if (mall) {
      mall->initWithType(screen->mallPage);
      *shown = mall;
    }
    return mall != nullptr;
  }
  // "ShopDialog6Black", for example, asks for a layout of 6 packs with the black flag set.
  ShopDialog* shop = ShopDialog::createLayout(screen->shopPacks, screen->black);
  if (shop) {
    shop->initWithType(SHOP_DIAMOND);
    *shown = shop;
  }
  return shop != nullptr;
}

}  // namespace shop_screens
