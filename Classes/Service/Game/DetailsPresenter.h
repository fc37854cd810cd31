// What the details popup of the UI service has the screens do: make the panel and fill it
// with a goods item, a skill or a styled text. The user interface implements it and registers
// it with `UiService::setDetailsPresenter`; the service itself keeps one panel per running
// scene, shows, places and hides it. With none registered no popup appears. GL thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

class DetailsPresenter {
 public:
  virtual ~DetailsPresenter() = default;
  // A new panel, autoreleased and not yet added; null when it cannot be made.
  [[nodiscard]] virtual engine::Node* makeDetails() = 0;
  // Fills a panel made by `makeDetails` (display texts, shown as given).
  virtual void showGoods(engine::Node* panel, const std::string& iconPath, const std::string& name,
                         const std::string& description, int quality, int goodsId) = 0;
  virtual void showSkill(engine::Node* panel, int unlocked, int stars, const std::string& name,
                         const std::string& description) = 0;
  virtual void showColorDesc(engine::Node* panel, const std::string& text) = 0;
};
