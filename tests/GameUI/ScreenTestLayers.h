// Small screens for the tests of the screen bases and the screen-file factory, written the way
// the game's screens are: `ProbeLayer` (file "Probe", root class "ProbeLayer") binds "title"
// (a label) and "okButton" (a push button), resolves "onOk" behind the click guard and the
// timeline callback "onIntoEnd", and counts what happens to it; `ProbeCell` is a cell class a file
// embeds; `ProbeDialog` is a plain dialog.
#pragma once

#include <string>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/CCBLayerLoader.h"
#include "GameUI/Layer/DialogLayer.h"
#include "GameUI/Layer/Screen.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

namespace screen_testing {

class ProbeLayer : public Screen<ProbeLayer> {
 public:
  static constexpr const char* kFileName = "Probe";
  static constexpr const char* kClassName = "ProbeLayer";

  CREATE_FUNC(ProbeLayer)

  static const Members& members() {
    static const Members table = {{"title", &ProbeLayer::title},
                                  {"okButton", &ProbeLayer::okButton}};
    return table;
  }
  static const Selectors& selectors() {
    static const Selectors table = {{"onOk", &ProbeLayer::onOk}};
    return table;
  }
  static const Callbacks& callbacks() {
    static const Callbacks table = {{"onIntoEnd", &ProbeLayer::onIntoEnd}};
    return table;
  }
  void setAnimationManagerAfter() override {
    ++afterCalls;
    managerWhenAfter = getCCBAnimationManager();
  }

  void onOk(engine::Ref* /*sender*/, engine::Control::EventType /*event*/) {
    if (!beginClick())
      return;
    ++okRuns;
    setClickEnable(kClickDelay);
  }
  void onIntoEnd(engine::Node* /*sender*/) { ++intoEnds; }

  engine::RefPtr<engine::Label> title;
  engine::RefPtr<engine::ControlButton> okButton;
  int okRuns = 0;
  int intoEnds = 0;
  int afterCalls = 0;
  engine::CCBAnimationManager* managerWhenAfter = nullptr;

 protected:
  ProbeLayer() = default;
};

class ProbeCell : public CCBLayer {
 public:
  CREATE_FUNC(ProbeCell)

 protected:
  ProbeCell() = default;
};

class ProbeDialog : public DialogLayer {
 public:
  CREATE_FUNC(ProbeDialog)

 protected:
  ProbeDialog() = default;
};

// A screen file whose root is a ProbeLayer with a title, an ok button and one timeline.
inline std::string probeScreen(const std::string& titleText) {
  return R"({"root": {"kind": "Layer", "class": "ProbeLayer", "size": [100, 100],
             "sizeUnit": "percent", "children": [
    {"kind": "Label", "member": "title", "text": ")" +
         titleText + R"(", "position": [400, 400]},
    {"kind": "ControlButton", "member": "okButton", "title": "OK", "position": [400, 100],
     "preferredSize": [120, 60], "control": {"selector": "onOk", "target": "root"}}]},
  "timelines": [{"name": "tlInto", "length": 0.5}]})";
}

}  // namespace screen_testing
