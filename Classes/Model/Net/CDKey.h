// The reward of a redeem code, an element of the "checkCDkey" reply: a gift pack (`giftId`,
// 0 for none) or up to four goods (`itemId1` ... `itemId4` with their counts; an id of 0 is an
// empty slot).
//
// A record of the server layer only: it has no table. GL thread only.
#pragma once

#include "Model/Base/ModelBase.h"

class CDKey : public ModelBase {
  DECLARE_MODEL_CLASS(CDKey)

 public:
  static constexpr int kSlots = 4;

  CDKey();
  void SetPropertys() override;

  int getGiftId() const { return giftId_.getValue(); }
  void setGiftId(int value) { giftId_.setValue(value); }
  int getItemId1() const { return itemId_[0].getValue(); }
  void setItemId1(int value) { itemId_[0].setValue(value); }
  int getItemCount1() const { return itemCount_[0].getValue(); }
  void setItemCount1(int value) { itemCount_[0].setValue(value); }
  int getItemId2() const { return itemId_[1].getValue(); }
  void setItemId2(int value) { itemId_[1].setValue(value); }
  int getItemCount2() const { return itemCount_[1].getValue(); }
  void setItemCount2(int value) { itemCount_[1].setValue(value); }
  int getItemId3() const { return itemId_[2].getValue(); }
  void setItemId3(int value) { itemId_[2].setValue(value); }
  int getItemCount3() const { return itemCount_[2].getValue(); }
  void setItemCount3(int value) { itemCount_[2].setValue(value); }
  int getItemId4() const { return itemId_[3].getValue(); }
  void setItemId4(int value) { itemId_[3].setValue(value); }
  int getItemCount4() const { return itemCount_[3].getValue(); }
  void setItemCount4(int value) { itemCount_[3].setValue(value); }

  // Index 1 to 4 answers slot 1 to 4; any other index answers 0.
  int getItemIdByIndex(int index) const;
  int getItemCountByIndex(int index) const;
  // The number of non-zero item ids among the four.
  int getItemNum() const;

 private:
  IntEnc giftId_{0};
  IntEnc itemId_[kSlots];
  IntEnc itemCount_[kSlots];
};
