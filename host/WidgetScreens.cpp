#include "WidgetScreens.h"

#include <new>

#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "GameUI/Sprite/Effect/SSEffect.h"
#include "Model/Data/PlayerWeapons.h"
#include "Service/DataBase/Finders/PlayerWeaponsFinder.h"
#include "Service/Game/UiService.h"
#include "Util/CCPageControl.h"
#include "Util/CCPageControlCallback.h"
#include "Util/RichLabel.h"
#include "engine/base/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"

namespace widget_screens {

namespace {

// The paged view's box on the design screen, and its pages: each narrower than the view, so
// that its neighbours show at the sides while it rests in the middle.
const engine::Vec2 kViewOrigin(160, 140);
const engine::Size kViewSize(480, 200);
const engine::Size kPageSize(320, 180);
const engine::Color4B kPageColours[] = {
    {200, 70, 60, 255}, {70, 160, 80, 255}, {60, 100, 200, 255}, {210, 170, 50, 255}};

// A paged view that logs what it hears from the view it holds.
class PagedViewScreen : public engine::Node, public CCPageControlCallback {
 public:
  [[nodiscard]] static PagedViewScreen* create() {
    auto* screen = new (std::nothrow) PagedViewScreen();
    if (screen && screen->init() && screen->addView()) {
      screen->autorelease();
      return screen;
    }
    delete screen;
    return nullptr;
  }

  void onPageClicked(CCPageControl*, int index, void*) override {
    engine::log("paged view: page %d clicked", index);
  }
  void onPageChanged(CCPageControl*, int index, void*) override {
    engine::log("paged view: page %d", index);
  }
  void onPageStartChanged(CCPageControl*, void*) override {
    engine::log("paged view: a page change starts");
  }
  void onPagePositionChanged(CCPageControl*, engine::Node*, float, void*) override {}

 private:
  [[nodiscard]] bool addView() {
    CCPageControl* view = CCPageControl::make();
    if (!view)
      return false;
    view->setContentSize(kViewSize, 1, 1);
    view->setPosition(kViewOrigin);
    view->setCallback(this, nullptr);
    int number = 1;
    for (const engine::Color4B& colour : kPageColours) {
      engine::Node* page = makePage(colour, number++);
      if (!page)
        return false;
      view->addPage(page);
    }
    addChild(view);
    view->setInitialPage(0);
    return true;
  }

  // A coloured page with its number in the middle.
  [[nodiscard]] static engine::Node* makePage(const engine::Color4B& colour, int number) {
    engine::LayerColor* page =
        engine::LayerColor::create(colour, kPageSize.width, kPageSize.height);
    engine::Label* title =
        engine::Label::createWithSystemFont("Page " + std::to_string(number), "", 32);
    if (!page || !title)
      return nullptr;
    title->setPosition(kPageSize.width / 2, kPageSize.height / 2);
    page->addChild(title);
    return page;
  }
};

// The reward cells' goods: picture, name and description keys, quality and goods id.
struct CellGoods {
  const char* picture;
  const char* nameKey;
  const char* descKey;
  int quality;
  int goodsId;
};
const CellGoods kCellGoods[] = {
    {"ui/wingman/lj_331.png", "WINGMAN_331", "WINGMAN_331_DESC", 3, 331},
    {"ui/weapon/qiang_10.png", "GUN_10", "GUN_10_DESC", 1, 10},
    {"ui/weapon/jinzhan_210.png", "KNIFE_210", "KNIFE_210_DESC", 1, 210},
    {"ui/weapon/jinzhan_251.png", "KNIFE_251", "KNIFE_251_DESC", 4, 251},
};
constexpr float kFirstCellX = 160;
constexpr float kCellStep = 160;
constexpr float kCellY = 200;

[[nodiscard]] engine::Node* rewardCells() {
  engine::Node* row = engine::Node::create();
  float x = kFirstCellX;
  for (const CellGoods& goods : kCellGoods) {
    EveryDayRewardCell* cell = EveryDayRewardCell::createInstance();
    if (!row || !cell)
      return nullptr;
    cell->setPosition(x, kCellY);
    row->addChild(cell);
    cell->initCell(goods.picture, goods.nameKey, goods.descKey, goods.quality, 1, goods.goodsId);
    x += kCellStep;
  }
  return row;
}

// Coloured runs, a line break, then the power digits at full and at half size.
constexpr const char* kStyledText =
    "1|255,220,90|255||28|Power #1|120,220,255|255||28|rises #1|255,90,90|255||28|fast!#0#"
    "4|255,255,255|255|100|ui/Prepare/power_num.png|17|25|0|123450#"
    "1|||||  and #4|255,255,255|255|50|ui/Prepare/power_num.png|17|25|0|6789";
const engine::Vec2 kStyledTextOrigin(220, 200);

[[nodiscard]] engine::Node* richText() {
  engine::Node* holder = engine::Node::create();
  RichLabel* label = RichLabel::create(kStyledText);
  if (!holder || !label)
    return nullptr;
  label->setPosition(kStyledTextOrigin);
  holder->addChild(label);
  return holder;
}

// The sample rifle at the first SS level of each band of the glow's colours.
constexpr int kGlowingGun = 10;
constexpr int kBandLevels[] = {4, 5, 12, 13};
constexpr float kFirstGlowX = 160;
constexpr float kGlowStep = 160;
constexpr float kGlowY = 240;
// The sample's gun pictures are small: shown three times their size.
constexpr float kGlowScale = 3;

[[nodiscard]] engine::Node* ssGlows() {
  engine::Node* row = engine::Node::create();
  if (!row)
    return nullptr;
  float x = kFirstGlowX;
  for (int level : kBandLevels) {
    // A record of its own, read past the cache: the level set here is never saved.
    PlayerWeapons* gun = PlayerWeaponsFinder::find("id", kGlowingGun, Cache::kSkip).record();
    engine::Node* holder = engine::Node::create();
    if (!gun || !holder)
      return nullptr;
    gun->setSSLevel(level);
    holder->setPosition(x, kGlowY);
    holder->setScale(kGlowScale);
    row->addChild(holder);
    effect::showSSEffect(holder, gun);
    if (!holder->getChildByTag(effect::kSSClipTag))
      return nullptr;
    x += kGlowStep;
  }
  return row;
}

// The held cell of "ColourDetails": a treasure box, whose popup shows the coloured runs.
constexpr int kHeldBox = 811;
const engine::Vec2 kHeldCellOrigin(352, 140);
constexpr const char* kColourRuns =
    "Open it for ||gold|255,220,90|| and ||diamonds|120,220,255||, and now and then ||"
    "a wingman|255,90,90||!";

[[nodiscard]] engine::Node* heldCell() {
  engine::Node* holder = engine::Node::create();
  EveryDayRewardCell* cell = EveryDayRewardCell::createInstance();
  if (!holder || !cell)
    return nullptr;
  cell->setPosition(kHeldCellOrigin);
  holder->addChild(cell);
  cell->initCellOfOnline(kHeldBox, 1);
  return holder;
}

}  // namespace

bool knows(const std::string& name) {
  return name == "PagedView" || name == "RewardCells" || name == "RichText" || name == "SSGlow" ||
         name == "ColourDetails";
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* shown) {
  if (name == "PagedView")
    *shown = PagedViewScreen::create();
  else if (name == "RewardCells")
    *shown = rewardCells();
  else if (name == "RichText")
    *shown = richText();
  else if (name == "SSGlow")
    *shown = ssGlows();
  else if (name == "ColourDetails")
    *shown = heldCell();
  if (!*shown)
    LOG_WARNING("host: the widget screen %s could not be made", name.c_str());
  return *shown != nullptr;
}

bool showDetails(const std::string& name, engine::Node* shown) {
  if (name != "ColourDetails" || !shown || shown->getChildren().empty())
    return false;
  UiService::getInstance()->showColorDesc(true, shown->getChildren().front(), kColourRuns);
  return true;
}

}  // namespace widget_screens
