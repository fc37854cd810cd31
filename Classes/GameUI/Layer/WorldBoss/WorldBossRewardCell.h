// One page of the world boss rewards, read from "WorldBossRewardCell" (root class
// "WorldBossRewardCell", embedding the reward icon cells "Activity_sign_2Dialog"): a reward
// band's place threshold ("rankingLabel") and its up to four goods ("propCCB1" to "propCCB4",
// positionally: the band's n goods fill the first n cells). Bands of three or four goods run the
// timeline "TL1"; fewer keep the file's own layout.
//
// Owned through reference counting; the page view holds it. GL thread only.
#pragma once

#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

class WorldBossRewardInfo;

class WorldBossRewardCell : public Screen<WorldBossRewardCell> {
 public:
  static constexpr const char* kFileName = "WorldBossRewardCell";
  static constexpr const char* kClassName = "WorldBossRewardCell";
  static constexpr int kGoodsCells = 4;
  static constexpr const char* kWideLayout = "TL1";

  CREATE_FUNC(WorldBossRewardCell)
  static const Members& members();
  static std::vector<ScreenLoaderPair> screenLoaders();
  using Screen::createInstance;
  // A page read and filled from the band; null (logged) when the file cannot be read.
  [[nodiscard]] static WorldBossRewardCell* createInstance(const WorldBossRewardInfo* band);

  void initWithData(const WorldBossRewardInfo* band);
  // Lets the goods cells' taps work with the drags of the view that holds the page: they stop
  // swallowing touches, and take them only inside a scroll view when one is given.
  void setScrollView(engine::ScrollView* view);

 protected:
  WorldBossRewardCell() = default;

 private:
  [[nodiscard]] EveryDayRewardCell* goodsCell(int number) const;

  engine::RefPtr<engine::Label> rankingLabel_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  engine::RefPtr<EveryDayRewardCell> propCCB4_;
};
