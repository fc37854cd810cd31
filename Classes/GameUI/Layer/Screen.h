// The base every screen, cell and dialog read from a screen file is written on: `Screen<X>` for
// a screen or cell (a CCBLayer), `Screen<X, DialogLayer>` for a modal dialog. It supplies what
// would otherwise be written again in every screen:
//   - `createInstance()`: reads the file `X::kFileName` with X's loader registered under
//     `X::kClassName` (plus the loaders of `X::screenLoaders()`), and answers the root as an X,
//     or null with a log line when the file cannot be read or its root is not an X;
//   - member binding: the reader's members are held in the RefPtr fields of X's table
//     `members()` and entered in the name-to-node map (where the tutorial finds them); a node of
//     the wrong kind leaves the field empty and is logged; `releaseCCBNode` empties the fields;
//   - handler resolution: the push-button selectors of the file resolve, by exact name, to the
//     member functions of X's table `selectors()`, and the selectors its timelines call at key
//     times to those of X's table `callbacks()`;
//   - `onNodeLoaded`, empty: the place for the screen's after-load work.
// Everything else (tag 5000, the back key, the click guard, the close callback, the
// animation manager; for dialogs the touch barrier and the fit) is the base layer's.
//
// A screen lists only its file, its members, its handlers and its timeline callbacks:
//
//   // RuleDialog.h
//   class RuleDialog : public Screen<RuleDialog, DialogLayer> {
//    public:
//     static constexpr const char* kFileName = "RuleDialog";
//     static constexpr const char* kClassName = "RuleDialog";
//     CREATE_FUNC(RuleDialog)
//     static const Members& members();
//     static const Selectors& selectors();
//     static const Callbacks& callbacks();
//     void onClose(engine::Ref* sender, engine::Control::EventType event);
//     void onIntoEnd(engine::Node* sender);
//    protected:
//     RuleDialog() = default;
//    private:
//     engine::RefPtr<engine::Label> ruleText_;
//     engine::RefPtr<engine::Node> closeNode_;
//   };
//
//   // RuleDialog.cpp
//   const RuleDialog::Members& RuleDialog::members() {
//     static const Members table = {{"ruleText", &RuleDialog::ruleText_},
//                                   {"closeNode", &RuleDialog::closeNode_}};
//     return table;
//   }
//   const RuleDialog::Selectors& RuleDialog::selectors() {
//     static const Selectors table = {{"onClose", &RuleDialog::onClose}};
//     return table;
//   }
//   const RuleDialog::Callbacks& RuleDialog::callbacks() {
//     static const Callbacks table = {{"onIntoEnd", &RuleDialog::onIntoEnd}};
//     return table;
//   }
//
// A screen without members, handlers or callbacks leaves out the table it does not need. A screen
// whose file embeds cells adds their loaders:
//
//   static std::vector<ScreenLoaderPair> screenLoaders() {
//     return {ownLoader(), {"RuleCell", CCBLayerLoader<RuleCell>::loader()}};
//   }
//
// Ownership: as the base layer; each member field holds one reference to its node. The tables
// are function-local statics, made on first use. GL thread only.
#pragma once

#include <cstring>
#include <vector>

#include "GameUI/Layer/CCBLayer.h"
#include "GameUI/Layer/CCBLayerLoader.h"
#include "GameUI/Layer/ScreenCallback.h"
#include "GameUI/Layer/ScreenMember.h"
#include "GameUI/Layer/ScreenSelector.h"
#include "Util/SceneFactory.h"
#include "Util/ScreenLoaderPair.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBMemberVariableAssigner.h"
#include "engine/screenfile/CCBSelectorResolver.h"
#include "engine/screenfile/NodeLoaderListener.h"

template <typename X, typename Base = CCBLayer>
class Screen : public Base,
               public engine::CCBMemberVariableAssigner,
               public engine::CCBSelectorResolver,
               public engine::NodeLoaderListener {
 public:
  using Members = std::vector<ScreenMember<X>>;
  using Selectors = std::vector<ScreenSelector<X>>;
  using Callbacks = std::vector<ScreenCallback<X>>;

  // A new X read from its screen file, autoreleased; null (logged) when it cannot be read.
  [[nodiscard]] static X* createInstance();
  // The loaders the file is read with: X's own, and those of the cells it embeds.
  static std::vector<ScreenLoaderPair> screenLoaders() { return {ownLoader()}; }
  // X's loader under the class name its file uses.
  static ScreenLoaderPair ownLoader() {
    return ScreenLoaderPair(X::kClassName, CCBLayerLoader<X>::loader());
  }
  // The default tables: no members, no handlers, no callbacks.
  static const Members& members();
  static const Selectors& selectors();
  static const Callbacks& callbacks();

  [[nodiscard]] bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                               engine::Node* node) override;
  engine::Control::Handler onResolveCCBCCControlSelector(engine::Ref* target,
                                                         const char* selectorName) override;
  engine::CallFuncHandler onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                         const char* selectorName) override;
  void onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*nodeLoader*/) override {}

 protected:
  Screen() = default;
  void releaseBoundMembers() override;

 private:
  X& self() { return static_cast<X&>(*this); }
  // The empty table the defaults answer.
  template <typename Table>
  static const Table& noRows() {
    static const Table none;
    return none;
  }
  // The row of a handler or callback table with exactly that name, or null.
  template <typename Row>
  [[nodiscard]] static const Row* rowNamed(const std::vector<Row>& rows, const char* name) {
    for (const Row& row : rows) {
      if (std::strcmp(row.name, name) == 0)
        return &row;
    }
    return nullptr;
  }
};

template <typename X, typename Base>
X* Screen<X, Base>::createInstance() {
  auto* screen = dynamic_cast<X*>(SceneFactory::getLayer(X::kFileName, X::screenLoaders()));
  if (!screen)
    LOG_NOTE("the screen %s could not be read from %s", X::kClassName, X::kFileName);
  return screen;
}

template <typename X, typename Base>
const typename Screen<X, Base>::Members& Screen<X, Base>::members() {
  return noRows<Members>();
}

template <typename X, typename Base>
const typename Screen<X, Base>::Selectors& Screen<X, Base>::selectors() {
  return noRows<Selectors>();
}

template <typename X, typename Base>
const typename Screen<X, Base>::Callbacks& Screen<X, Base>::callbacks() {
  return noRows<Callbacks>();
}

template <typename X, typename Base>
bool Screen<X, Base>::onAssignCCBMemberVariable(engine::Ref* target, const char* memberVariableName,
                                                engine::Node* node) {
  if (target != this)
    return false;
  for (const ScreenMember<X>& member : X::members()) {
    if (std::strcmp(member.name(), memberVariableName) != 0)
      continue;
    engine::Node* held = member.hold(self(), node);
    if (node && !held)
      this->logWrongKind(member.name(), node);
    this->pushNodeToMap(member.name(), held);
    return true;
  }
  return false;
}

template <typename X, typename Base>
engine::Control::Handler Screen<X, Base>::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* selectorName) {
  const ScreenSelector<X>* selector =
      target == this ? rowNamed(X::selectors(), selectorName) : nullptr;
  if (!selector)
    return nullptr;
  X* screen = &self();
  auto handler = selector->handler;
  return [screen, handler](engine::Ref* sender, engine::Control::EventType event) {
    (screen->*handler)(sender, event);
  };
}

template <typename X, typename Base>
engine::CallFuncHandler Screen<X, Base>::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                        const char* selectorName) {
  const ScreenCallback<X>* callback =
      target == this ? rowNamed(X::callbacks(), selectorName) : nullptr;
  if (!callback)
    return nullptr;
  X* screen = &self();
  auto handler = callback->handler;
  return [screen, handler](engine::Node* sender) { (screen->*handler)(sender); };
}

template <typename X, typename Base>
void Screen<X, Base>::releaseBoundMembers() {
  // Holding null lets the node go; the answer is the null now held.
  for (const ScreenMember<X>& member : X::members())
    static_cast<void>(member.hold(self(), nullptr));
}
