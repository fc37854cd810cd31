// The rows one wingman draw deals from the lottery table `LuckDrawInfo`, on the game's seeded
// random source:
//   - a weighted pick among the candidates by the currency's weight (`weight_gold` or
//     `weight_diamond`) with the game's one rule (`WeightedChoice`): a row of weight 0 never
//     wins while another weighs something, and when every candidate left weighs 0 there is no
//     pick (null), so a row kept out of a currency is never drawn for it; the row picked leaves
//     the candidates, so one draw never deals a row twice by weight;
//   - the tutorial's row: the first candidate of goods 701 and count 10;
//   - a ten-draw: ten cards, the guaranteed card (0 to 9, drawn evenly by the caller) from the
//     guaranteed rows' query of the currency (`LuckDrawDao::findGoldTenData` /
//     `findDiamondTenData`) and taken out of the candidates, every other card by the caller's
//     weighted pick (which may deal the tutorial's row first);
//   - a single draw: guaranteed once the currency's counter has reached 10 (a counter the payer
//     raised past 10, by a draw that never ran, is guaranteed too), which puts the counter back
//     to 0; otherwise by weight.
// A card without a row (no guaranteed row in the table, a pool weighing nothing) stays empty:
// it is a null entry of the answer, and a warning says so.
//
// Stateless apart from the random source and the counters. GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "Model/Base/ModelBase.h"
#include "Model/Config/LuckDrawInfo.h"
#include "engine/base/RefPtr.h"

class WingmanDrawRows {
 public:
  static constexpr int kTenCards = 10;
  static constexpr int kGuaranteeCount = 10;
  static constexpr int kTutorialGoods = 701;
  static constexpr int kTutorialCount = 10;

  using Cards = std::vector<engine::RefPtr<LuckDrawInfo>>;
  // A weighted pick that removes the row it answers from the candidates.
  using Picker = std::function<LuckDrawInfo*(ModelArray&)>;

  // One weighted pick, removed from the candidates; null when no candidate weighs anything.
  [[nodiscard]] static LuckDrawInfo* pick(ModelArray& candidates, bool diamonds);
  // The same for a draw from 0 to the total weight less 1 (a draw outside it picks nothing).
  [[nodiscard]] static LuckDrawInfo* pickAt(ModelArray& candidates, bool diamonds, int draw);
  // The tutorial's row, removed from the candidates; null when the table has none.
  [[nodiscard]] static LuckDrawInfo* takeTutorialRow(ModelArray& candidates);
  // The guaranteed row of the currency (null when the table has none), taken out of the
  // candidates when it is among them.
  [[nodiscard]] static LuckDrawInfo* takeGuaranteed(ModelArray& candidates, bool diamonds);

  // The ten cards of a ten-draw; the guaranteed one at `guaranteedCard`.
  static Cards drawTen(ModelArray& candidates, bool diamonds, int guaranteedCard,
                       const Picker& weighted);
  // The card of a single draw, by the counter under `counterKey` (see the header comment).
  static Cards drawOne(ModelArray& candidates, bool diamonds, const char* counterKey,
                       const Picker& weighted);
};
