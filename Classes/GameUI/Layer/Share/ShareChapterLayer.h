// The share card of a cleared chapter, read from "ShareChapterLayer" (root class
// "ShareChapterLayer", embedding the reward icon cells "Activity_sign_2Dialog"): the chapter's
// name with its mode ("nameLabel": "CROSSNAME<n>" and "CROSS_MODEL_NAME1", or for a hell chapter,
// passed as its number + 2000, "CROSS_MODEL_NAME2") and the first three goods of its gift bag
// ("propCCB1" to "propCCB3"; bag 7000 + n, or 7100 + n in hell).
//
// A successful share grants the gift bag once per chapter: the grant and the chapter's share flag
// (the `PlayerCross` row of its stage 5-1) are written in one save step, and a chapter already
// flagged, or without that row to record it, is granted nothing. The share callback runs once:
// after a success or on the back button, whichever comes first.
//
// Owned as every share card (`ShareBase`). GL thread only.
#pragma once

#include <functional>
#include <vector>

#include "GameUI/Layer/Screen.h"
#include "GameUI/Layer/Share/ShareBase.h"
#include "GameUI/Layer/Tips/EveryDayRewardCell.h"

class ShareChapterLayer : public Screen<ShareChapterLayer, ShareBase> {
 public:
  static constexpr const char* kFileName = "ShareChapterLayer";
  static constexpr const char* kClassName = "ShareChapterLayer";
  static constexpr int kHellBase = 2000;
  static constexpr int kGiftBase = 7000;
  static constexpr int kHellGiftBase = 5100;

  CREATE_FUNC(ShareChapterLayer)
  static const Members& members();
  static const Selectors& selectors();
  static std::vector<ScreenLoaderPair> screenLoaders();

  // The gift bag of a chapter number (hell chapters above 2000).
  [[nodiscard]] static int giftBagOf(int chapter);
  // "<chapter name>(<mode name>)" of a chapter number.
  [[nodiscard]] static std::string chapterTitle(int chapter);
  // The mode name of a chapter number ("CROSS_MODEL_NAME1", or "CROSS_MODEL_NAME2" in hell).
  [[nodiscard]] static std::string modeName(int chapter);
  // The first three goods of the gift bag in the three cells (a cell may be null).
  static void showGiftGoods(int giftBagId, EveryDayRewardCell* const (&cells)[3]);

  void initWithData(int chapter);
  [[nodiscard]] int getChapter() const { return chapter_; }
  [[nodiscard]] int getGiftBagId() const { return giftBagId_; }
  virtual void setShareCallback(std::function<void()> callback) {
    shareCallback_ = std::move(callback);
  }
  [[nodiscard]] virtual const std::function<void()>& getShareCallback() const {
    return shareCallback_;
  }

  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;

 protected:
  ShareChapterLayer() = default;

  [[nodiscard]] const char* shareTextKey() const override { return "share_stage_content"; }
  [[nodiscard]] engine::Label* shareTextLabel() const override { return nameLabel_.get(); }
  [[nodiscard]] int location() const override { return 2; }
  void onShareSuccess() override;
  void beforeBack() override { runShareCallback(); }

 private:
  // Grants the gift bag and flags the chapter in one save step; false, granting nothing, for a
  // flagged chapter, one without its stage 5-1 row, or a step the save refuses.
  [[nodiscard]] bool grantOnce();
  void runShareCallback();

  engine::RefPtr<engine::Label> nameLabel_;
  engine::RefPtr<EveryDayRewardCell> propCCB1_;
  engine::RefPtr<EveryDayRewardCell> propCCB2_;
  engine::RefPtr<EveryDayRewardCell> propCCB3_;
  int chapter_ = 0;
  int giftBagId_ = 0;
  std::function<void()> shareCallback_;
};
