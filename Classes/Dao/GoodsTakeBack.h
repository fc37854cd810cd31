// The goods rules as the server replies take goods back (`ReplyGoods`): every piece of a
// counted item the player holds is taken, unseen, through `GoodsDao`.
//
// One process-wide instance, never destroyed; the start-up registers it. GL thread only.
#pragma once

#include "Service/Net/ReplyGoods.h"

class GoodsTakeBack : public ReplyGoods {
 public:
  [[nodiscard]] static GoodsTakeBack* getInstance();

  [[nodiscard]] bool takeAll(int goodsId) override;

 private:
  GoodsTakeBack() = default;
};
