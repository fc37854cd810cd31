// The start screen, read from "StartLayer.ccbi" (root class "StartLayer"): the title picture
// and the nodes the start screen fills. For now it is the screen the logo sequence opens: the
// title track plays, and the touch lock (the click guard) is set while the screen would load.
// The staged preload with its progress bar, the title animations and the touch that opens the
// lobby come with the rest of the start screen.
//
// Bound members, each held with one reference and entered in the name-to-node map:
// "upNode", "middleNode", "armatureNode", "spriteNode", "codeNode".
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBMemberVariableAssigner.h"

class FirstBgLayer : public CCBLayer, public engine::CCBMemberVariableAssigner {
 public:
  static constexpr const char* kFileName = "StartLayer.ccbi";
  static constexpr const char* kClassName = "StartLayer";
  static constexpr const char* kName = "FirstBgLayer";
  static constexpr const char* kTitleTrack = "bj_youxijiemian";

  CREATE_FUNC(FirstBgLayer)
  // A new start screen read from its screen file; null (logged) when the file cannot be read.
  static FirstBgLayer* createInstance();

  // The engine layer's set-up; then the touch lock is set and the title track starts looping.
  bool init() override;
  void onEnter() override;
  bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                 engine::Node* node) override;

 protected:
  FirstBgLayer() = default;

 private:
  engine::Node* upNode_ = nullptr;
  engine::Node* middleNode_ = nullptr;
  engine::Node* armatureNode_ = nullptr;
  engine::Node* spriteNode_ = nullptr;
  engine::Node* codeNode_ = nullptr;
};
