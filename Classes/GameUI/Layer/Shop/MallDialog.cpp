#include "GameUI/Layer/Shop/MallDialog.h"

#include <string>
#include <utility>

#include "Util/SceneManager.h"

MallDialog* MallDialog::createInstance() {
  return make<MallDialog>("MallDialog", "");
}

const MallDialog::Selectors& MallDialog::selectors() {
  static const Selectors table = {{"onClose", &MallDialog::onClose}};
  return table;
}

MallDialog* MallDialog::showMallDialog(int page, engine::Node* parent,
                                       std::function<void()> onClose, bool offerGift) {
  MallDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  dialog->page_ = page;
  dialog->offerGift_ = offerGift;
  dialog->showArguments("page " + std::to_string(page) +
                        (offerGift ? ", with a gift offer" : ", no gift offer"));
  dialog->setName(kOverlayName);
  if (parent)
    parent->addChild(dialog, kZOrderOnParent);
  else
    SceneManager::getInstance()->addNodeToScene(kOverlayName, dialog, engine::Vec2(0, 0));
  if (page != MALL_MARKET)
    return dialog;
  dialog->setCloseCallback(std::move(onClose));
  return nullptr;
}

void MallDialog::onClose(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  close();
}
