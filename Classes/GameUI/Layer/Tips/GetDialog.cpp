/*
 * Fills the goods dialog and puts it on the running scene. Both `showGetDialog` forms take one
 * path: the dialog is made, `initWithItemId` chooses the timeline and fills the slots, and only
 * then is it added, so it enters the scene complete. The form with eight numbers merely folds its
 * pairs into a map first. Slots come from the bound members and their icon and name from child
 * tags, so a missing piece is passed over while the rest is still filled.
 */
#include "GameUI/Layer/Tips/GetDialog.h"

#include <string>
#include <utility>

#include "GameUI/Layer/Tips/CatalogueGoods.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "Model/Config/GoodsInfo.h"
#include "Service/Game/SoundService.h"
#include "Service/Game/UiService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kButtonSound = "zy_button";

}  // namespace

const GetDialog::Members& GetDialog::members() {
  static const Members table = {{"middleNode", &GetDialog::middleNode_},
                                {"middleNode1", &GetDialog::middleNode1_},
                                {"middleNode4", &GetDialog::middleNode4_},
                                {"middleNode5", &GetDialog::middleNode5_},
                                {"determineControl", &GetDialog::determineControl_},
                                {"propSprite1", &GetDialog::propSprite1_},
                                {"propSprite2", &GetDialog::propSprite2_},
                                {"propSprite3", &GetDialog::propSprite3_},
                                {"propSprite4", &GetDialog::propSprite4_}};
  return table;
}

const GetDialog::Selectors& GetDialog::selectors() {
  static const Selectors table = {{"onDetermine", &GetDialog::onDetermine}};
  return table;
}

// The slots embed reward icon cells, so their loader is handed over besides the dialog's own;
// `iconCellOf` counts on finding that class.
std::vector<ScreenLoaderPair> GetDialog::screenLoaders() {
  return {EveryDayRewardCell::ownLoader(), ownLoader()};
}

GetDialog* GetDialog::showGetDialog(const Goods& goods) {
  GetDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  dialog->initWithItemId(goods);
  SceneManager::getInstance()->addNodeToScene(kOverlayName, dialog, engine::Vec2(0, 0));
  return dialog;
}

GetDialog* GetDialog::showGetDialog(const int& id1, const int& count1, const int& id2,
                                    const int& count2, const int& id3, const int& count3,
                                    const int& id4, const int& count4) {
  Goods goods;
  const std::pair<int, int> pairs[] = {{id1, count1}, {id2, count2}, {id3, count3}, {id4, count4}};
  for (const auto& [id, count] : pairs) {
    // The pairs (5, 2), (0, 9), (5, 3), (7, 1) become {5: 5, 7: 1}: two goods, which run "tlTwo".
    if (id != 0)
      goods[id] += count;
  }
  return showGetDialog(goods);
}

const char* GetDialog::timelineFor(std::size_t goodsCount) {
  switch (goodsCount) {
    case 4:
      return "tlFour";
    case 3:
      return "tlThree";
    case 2:
      return "tlTwo";
    default:
      return "tlOne";
  }
}

void GetDialog::initWithItemId(const Goods& goods) {
  goods_ = goods;
  if (engine::CCBAnimationManager* manager = getCCBAnimationManager())
    manager->runAnimationsForSequenceNamed(timelineFor(goods.size()));
  if (goods.size() > kSlotCount)
    LOG_WARNING("the goods dialog shows %d goods of %zu", kSlotCount, goods.size());
  int number = 1;
  for (const auto& [goodsId, count] : goods) {
    // The number starts at 1 and passes 4 after the fourth fill, so a fifth goods ends the loop.
    if (number > kSlotCount)
      break;
    // The number moves on even when the catalogue answers null, so the goods that follow do not
    // shift into the wrong slot.
    fillSlot(getSlot(number++), CatalogueGoods::find(goodsId, "the goods dialog"), count);
  }
}

engine::Node* GetDialog::getSlot(int number) const {
  // The table holds the addresses of the members, so looking up a slot copies no reference; number
  // 4 reads entry 3.
  const engine::RefPtr<engine::Node>* slots[] = {&propSprite1_, &propSprite2_, &propSprite3_,
                                                 &propSprite4_};
  if (number < 1 || number > kSlotCount)
    return nullptr;
  return slots[number - 1]->get();
}

EveryDayRewardCell* GetDialog::iconCellOf(engine::Node* slot) {
  // The cast turns both a missing child and a child of another class into null.
  return slot ? dynamic_cast<EveryDayRewardCell*>(slot->getChildByTag(kIconTag)) : nullptr;
}

void GetDialog::fillSlot(engine::Node* slot, const GoodsInfo* info, int count) {
  if (!slot)
    return;
  // A null row is passed on deliberately: `showGoods` then empties the cell instead of leaving the
  // picture drawn in the file.
  if (EveryDayRewardCell* icon = iconCellOf(slot))
    icon->showGoods(info, count);
  else
    LOG_NOTE("a slot of the goods dialog has no icon cell");
  auto* name = dynamic_cast<engine::Label*>(slot->getChildByTag(kNameTag));
  if (!name)
    return;
  name->setString(info ? LanguageService::getInstance()->getInternationString(info->getGoodsName())
                       : "");
}

void GetDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  SoundService::getInstance()->playEffect(kButtonSound, false);
  // Removal stays last, because the scene's reference may be the one that keeps the dialog alive.
  removeSelf();
}

void GetDialog::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) {
  setAdjust(false);
  UiService* screen = UiService::getInstance();
  // The flag chooses the factors: false for the big-screen ones, true for the small-screen ones
  // used on the inner nodes below.
  screen->nodeScaleAdjust(middleNode_.get(), false);
  for (engine::Node* inner : {middleNode1_.get(), middleNode4_.get(), middleNode5_.get()})
    screen->nodeScaleAdjust(inner, true);
  screen->setLabelOutLine(determineControl_.get());
}

void GetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}
