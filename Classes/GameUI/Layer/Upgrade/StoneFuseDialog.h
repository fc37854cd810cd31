// The stone fusion dialog (file "Gemstone_synthesisDialog"): N x `number` stones of kind k
// (goods 500 + k) and N x `money` gold make N stones of kind k + 1 (goods 501 + k), by the
// `StoneComposeInfo` row of id k (1 to 5). It shows the six stone counts, the kind chosen
// ("gemstone_%dControl", the chosen one disabled), what is consumed and made, and the gold; N
// runs from 1 to 99 with the plus and minus buttons, which repeat every 0.1 s while held (one
// repeat at a time). The strengthen dialog opens it as its own child on the weapon's kind.
//
// A kind without its row, or whose `number` is below 1, shows N 1 and leaves plus and the
// fusion off. Ownership: reference counted; its parent holds it; it holds the kinds list.
// GL thread only.
#pragma once

#include <array>

#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "Model/Base/ModelBase.h"
#include "Model/Config/StoneComposeInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/Sprite.h"

// The kind shown, 1 to 5.
using EM_STONEFUSE_PAGE = int;

class StoneFuseDialog : public Screen<StoneFuseDialog, DialogLayer> {
 public:
  static constexpr const char* kFileName = "Gemstone_synthesisDialog";
  static constexpr const char* kClassName = "Gemstone_synthesisDialog";
  static constexpr int kKinds = 5;
  static constexpr int kStoneKinds = 6;
  static constexpr int kMaxCount = 99;
  static constexpr float kRepeatSeconds = 0.1f;

  CREATE_FUNC(StoneFuseDialog)
  static const Members& members();
  static const Selectors& selectors();

  virtual const ModelArray& getConfigList() const { return kinds_; }
  virtual void setConfigList(const ModelArray& kinds) { kinds_ = kinds; }

  // Shows the kind (1 to 5) with a new N; other values change nothing.
  void gotoPage(EM_STONEFUSE_PAGE kind);
  // Rewrites the labels of the kind; with `newCount` N is taken anew from the stones held.
  void update(bool newCount);
  // Rewrites the six counts.
  void updateStoneNum();

  void onClose(engine::Ref* sender, engine::Control::EventType event);
  void onSynthesis(engine::Ref* sender, engine::Control::EventType event);
  void onGemstone(engine::Ref* sender, engine::Control::EventType event);
  void onPlus(engine::Ref* sender, engine::Control::EventType event);
  void onReduce(engine::Ref* sender, engine::Control::EventType event);

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) override;
  void onEnter() override;
  void onExit() override;
  [[nodiscard]] bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  [[nodiscard]] int getKind() const { return kind_; }
  [[nodiscard]] int getCount() const { return count_; }
  [[nodiscard]] bool isRepeating(bool plus) const;
  // The row of the kind shown; null when the kind has none (or asks for no stones).
  [[nodiscard]] StoneComposeInfo* getRow() const { return row_.get(); }

 protected:
  StoneFuseDialog() = default;
  void releaseBoundMembers() override;

 private:
  // The kind's row found by its id; null without one, or for a `number` below 1.
  [[nodiscard]] StoneComposeInfo* rowOf(int kind) const;
  void runAddNum();
  void runReduceNum();
  // The held-button rule of plus (true) or minus.
  void onStep(bool plus, engine::Control::EventType event);
  void stopRepeat(bool plus);
  [[nodiscard]] static int held(int goodsId);
  void setEnabled(engine::ControlButton* button, bool enabled);

  engine::RefPtr<engine::Node> gemstoneNode_;
  engine::RefPtr<engine::Sprite> stoneSprite1_;
  engine::RefPtr<engine::Sprite> stoneSprite2_;
  engine::RefPtr<engine::Sprite> stoneBgSprite1_;
  engine::RefPtr<engine::Sprite> stoneBgSprite2_;
  engine::RefPtr<engine::Label> stoneNumLabel1_;
  engine::RefPtr<engine::Label> stoneNumLabel2_;
  engine::RefPtr<engine::Label> goldNeedLabel_;
  engine::RefPtr<engine::ControlButton> synthesisControl_;
  engine::RefPtr<engine::Node> closeNode_;
  std::array<engine::RefPtr<engine::ControlButton>, kKinds> kindControls_;
  std::array<engine::RefPtr<engine::ParticleSystemQuad>, kKinds> particles_;

  ModelArray kinds_;
  engine::RefPtr<StoneComposeInfo> row_;
  int kind_ = 1;
  int count_ = 1;
};
