#include "GameUI/Layer/Tips/GetDialog.h"

#include "Util/SceneManager.h"

GetDialog* GetDialog::createInstance() {
  return create();
}

const GetDialog::Selectors& GetDialog::selectors() {
  static const Selectors table = {{"onDetermine", &GetDialog::onDetermine}};
  return table;
}

GetDialog* GetDialog::showGetDialog(const Goods& goods) {
  GetDialog* dialog = createInstance();
  if (!dialog)
    return nullptr;
  dialog->initWithItemId(goods);
  SceneManager::getInstance()->addNodeToScene("GetDialog", dialog, engine::Vec2(0, 0));
  return dialog;
}

GetDialog* GetDialog::showGetDialog(const int& id1, const int& count1, const int& id2,
                                    const int& count2, const int& id3, const int& count3,
                                    const int& id4, const int& count4) {
  Goods goods;
  const std::pair<int, int> pairs[] = {{id1, count1}, {id2, count2}, {id3, count3}, {id4, count4}};
  for (const auto& [id, count] : pairs) {
    if (id != 0)
      goods[id] += count;
  }
  return showGetDialog(goods);
}

void GetDialog::onDetermine(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
  removeSelf();
}

void GetDialog::onEnter() {
  DialogLayer::onEnter();
  show();
}
