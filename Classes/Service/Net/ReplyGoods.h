// The player's goods as the server replies change them: a notice that ends takes back the
// goods that only it used. The goods rules implement it and the start-up registers it.
//
// Registration: `RegisteredPresenter` (not owned). GL thread only.
#pragma once

#include "Util/RegisteredPresenter.h"

class ReplyGoods : public RegisteredPresenter<ReplyGoods> {
 public:
  virtual ~ReplyGoods() = default;

  // Takes away every piece of the goods the player holds, unseen; false when that is not
  // written.
  [[nodiscard]] virtual bool takeAll(int goodsId) = 0;
};
