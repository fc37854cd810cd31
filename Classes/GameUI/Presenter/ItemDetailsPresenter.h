// The details popup of the UI service as the item-details panel (`ItemDetails`): made from
// its screen file and filled by its item, skill and colour-description variants.
//
// One process-wide instance, never destroyed; the start-up registers it with the UI service.
// GL thread only.
#pragma once

#include <string>

#include "Service/Game/DetailsPresenter.h"

class ItemDetailsPresenter : public DetailsPresenter {
 public:
  [[nodiscard]] static ItemDetailsPresenter* getInstance();

  [[nodiscard]] engine::Node* makeDetails() override;
  void showGoods(engine::Node* panel, const std::string& iconPath, const std::string& name,
                 const std::string& description, int quality, int goodsId) override;
  void showSkill(engine::Node* panel, int unlocked, int stars, const std::string& name,
                 const std::string& description) override;
  void showColorDesc(engine::Node* panel, const std::string& text) override;

 private:
  ItemDetailsPresenter() = default;
};
