// The goods-received dialog: up to four goods with their counts and an OK button, the standard
// end of every grant (purchases, rewards, boxes, exchanges, gift packs); `GoodsDao::addGoods`
// opens it itself when asked to show what it granted.
//
// The dialog keeps the goods it was asked to show, in ascending goods id, and lies on the
// running scene as the overlay "GetDialog" until it is closed (`onDetermine`).
//
// Owned through reference counting; the running scene holds it while it is shown. GL thread
// only.
#pragma once

#include <map>

#include "GameUI/Layer/DialogLayer.h"

class GetDialog : public DialogLayer {
 public:
  using Goods = std::map<int, int>;

  CREATE_FUNC(GetDialog)
  // A new dialog, not yet filled nor added.
  static GetDialog* createInstance();
  // Makes, fills and adds the dialog at (0, 0) of the running scene; answers it (null when it
  // could not be made).
  static GetDialog* showGetDialog(const Goods& goods);
  // The same for up to four pairs: a pair whose id is 0 is skipped, counts of equal ids add up.
  static GetDialog* showGetDialog(const int& id1, const int& count1, const int& id2,
                                  const int& count2, const int& id3, const int& count3,
                                  const int& id4, const int& count4);

  void initWithItemId(const Goods& goods) { goods_ = goods; }
  const Goods& getGoods() const { return goods_; }

  // The OK button: closes the dialog.
  void onDetermine(engine::Ref* sender, engine::Control::EventType event);
  void onEnter() override;

 protected:
  GetDialog() = default;

 private:
  Goods goods_;
};
