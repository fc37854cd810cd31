// The screen base: reading a screen from its file, the member, handler and timeline-callback
// tables, and the loaders of embedded cells.
#include "GameUI/Layer/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/ScreenTestLayers.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

using screen_testing::ProbeCell;
using screen_testing::ProbeLayer;
using EventType = engine::Control::EventType;

// A screen whose file embeds a cell class, bound as a typed member.
class ProbeList : public Screen<ProbeList> {
 public:
  // The file name is the one the test passes to writeScreen, and the class name is the one the
  // root node in that file must carry.
  static constexpr const char* kFileName = "ProbeList";
  static constexpr const char* kClassName = "ProbeList";

  CREATE_FUNC(ProbeList)
  static std::vector<ScreenLoaderPair> screenLoaders() {
    // The second pair lets the reader build a node of class "ProbeCell" as that type. The typed
    // member cell depends on it, since a node of another type could not be stored there.
    return {ownLoader(), {"ProbeCell", CCBLayerLoader<ProbeCell>::loader()}};
  }
  // Built on the first call and shared by all instances. It holds pointers to members, not nodes,
  // so one table serves each list.
  static const Members& members() {
    static const Members table = {{"cell", &ProbeList::cell}};
    return table;
  }

  // Holds a reference of its own to the embedded cell, next to the one its parent holds.
  engine::RefPtr<ProbeCell> cell;

 protected:
  ProbeList() = default;
};

class ScreenTest : public engine_testing::ScreenFileFixture {};

struct ReadCase {
  const char* name;
  const char* file;  // null: no file is written
  // Whether createInstance should give a layer. The log line about the unreadable screen is
  // expected exactly when it should not.
  bool read;
};

TEST_F(ScreenTest, CreateInstanceAnswersTheScreenOrNullWithALogLine) {
  testing_support::expectErrorLog("screen file ui/ccb/Probe could not be read");
  testing_support::expectErrorLog("the root of screen file ui/ccb/Probe is not a screen layer");
  // The case without a file comes first, before any file is written.
  const std::vector<ReadCase> cases = {
      {"no file", nullptr, false},
      {"its file", R"({"root": {"kind": "Layer", "class": "ProbeLayer"}})", true},
      {"a root of another screen class", R"({"root": {"kind": "Layer", "class": "ProbeCell"}})",
       false},
      {"a root that is no screen", R"({"root": {"kind": "Layer"}})", false},
  };
  // Each case with a file overwrites the same screen, Probe. The good file comes before the two
  // bad ones, so an answer kept from an earlier read would fail the later cases.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file)
      writeScreen("Probe", c.file);
    // Made anew for each case, so a line logged by the case before does not count for this one.
    testing_support::LogCapture log;
    ProbeLayer* layer = ProbeLayer::createInstance();
    EXPECT_EQ(layer != nullptr, c.read);
    EXPECT_EQ(log.contains("the screen ProbeLayer could not be read from Probe"), !c.read);
    if (layer) {
      EXPECT_EQ(layer->getTag(), CCBLayer::kLayerTag);
      EXPECT_NE(layer->getCCBAnimationManager(), nullptr);
    }
    frame();
  }
}

TEST_F(ScreenTest, TheLoadersOfEmbeddedCellsMakeTheirTypedMembers) {
  // The class name picks the loader that makes the cell, and the member name picks the entry of
  // the member table that receives it.
  writeScreen("ProbeList", R"({"root": {"kind": "Layer", "class": "ProbeList", "children": [
      {"kind": "Layer", "class": "ProbeCell", "member": "cell"}]}})");
  ProbeList* list = ProbeList::createInstance();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->cell, nullptr);
  // The lookup by name and the typed member must lead to the same node, not to two copies.
  EXPECT_EQ(list->getNodeFromMap("cell"), list->cell.get());
  EXPECT_EQ(list->cell->getParent(), list);
}

TEST_F(ScreenTest, AMemberBoundAgainLetsGoOfItsFormerNode) {
  ProbeLayer* layer = ProbeLayer::create();
  engine::Label* first = engine::Label::create();
  engine::Label* second = engine::Label::create();
  // The count before any binding is the baseline, so the test does not rely on what a fresh label
  // starts with. It serves for both labels, as they are made in the same way.
  const unsigned int alone = first->getReferenceCount();
  EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "title", first));
  // A binding costs exactly one reference, although the node can then be reached both through
  // title and through getNodeFromMap.
  EXPECT_EQ(first->getReferenceCount(), alone + 1);
  EXPECT_TRUE(layer->onAssignCCBMemberVariable(layer, "title", second));
  EXPECT_EQ(first->getReferenceCount(), alone);
  EXPECT_EQ(layer->title.get(), second);
  EXPECT_EQ(layer->getNodeFromMap("title"), second);
  // Names the table does not list, and members meant for another target, are not taken.
  EXPECT_FALSE(layer->onAssignCCBMemberVariable(layer, "titl", first));
  // The first argument is the target the binding is meant for. The name is right here, but a fresh
  // node is not this layer, so the binding is refused.
  EXPECT_FALSE(layer->onAssignCCBMemberVariable(engine::Node::create(), "title", first));
  EXPECT_EQ(layer->title.get(), second);
  layer->releaseCCBNode();
  EXPECT_EQ(layer->title, nullptr);
  // Releasing gives back the one reference taken at the binding, as well as clearing the typed
  // member.
  EXPECT_EQ(second->getReferenceCount(), alone);
}

struct SelectorCase {
  const char* name;
  // True passes the layer itself as the target, false some other node.
  bool forTheScreen;
  bool resolved;
};

TEST_F(ScreenTest, SelectorsResolveByExactNameForTheScreenOnly) {
  ProbeLayer* layer = ProbeLayer::create();
  engine::Node* other = engine::Node::create();
  // The near misses each rule out one loose way of matching: "onOK" differs only in case, "onOkay"
  // is longer than the real name and "onO" is a prefix of it.
  const std::vector<SelectorCase> cases = {
      {"onOk", true, true}, {"onOK", true, false}, {"onOkay", true, false},
      {"onO", true, false}, {"", true, false},     {"onOk", false, false},
  };
  for (const SelectorCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.forTheScreen ? " for the screen" : " for another"));
    engine::Ref* target = c.forTheScreen ? static_cast<engine::Ref*>(layer) : other;
    engine::Control::Handler handler = layer->onResolveCCBCCControlSelector(target, c.name);
    EXPECT_EQ(static_cast<bool>(handler), c.resolved);
  }
  engine::Control::Handler onOk = layer->onResolveCCBCCControlSelector(layer, "onOk");
  ASSERT_TRUE(onOk);
  // Running the handler shows that it is bound to this very layer: okRuns goes from 0 to 1.
  onOk(nullptr, EventType::TOUCH_UP_INSIDE);
  EXPECT_EQ(layer->okRuns, 1);
}

// A timeline's callback reaches the handler of the callback table with its exact name, once,
// when the timeline passes its time; a name the table lacks resolves to nothing.
TEST_F(ScreenTest, TimelineCallbacksResolveThroughTheCallbackTable) {
  // The misspelt callback at 0.2 comes first, so the timeline has to pass a name that resolves to
  // nothing and go on. The right one lies at 0.5, the timeline's full length, so a callback on the
  // last instant must run too.
  writeScreen("Probe", R"({"root": {"kind": "Layer", "class": "ProbeLayer"},
    "timelines": [{"name": "tlInto", "length": 0.5, "callbacks": [
      {"time": 0.2, "selector": "onintoend", "target": "root"},
      {"time": 0.5, "selector": "onIntoEnd", "target": "root"}]}]})");
  ProbeLayer* layer = show(ProbeLayer::createInstance());
  ASSERT_NE(layer, nullptr);
  engine::Node* other = engine::Node::create();
  EXPECT_TRUE(layer->onResolveCCBCCCallFuncSelector(layer, "onIntoEnd"));
  EXPECT_FALSE(layer->onResolveCCBCCCallFuncSelector(layer, "onintoend"));
  EXPECT_FALSE(layer->onResolveCCBCCCallFuncSelector(other, "onIntoEnd"));

  layer->getCCBAnimationManager()->runAnimationsForSequenceNamed("tlInto");
  frames(60);
  // One run after many frames: the misspelt name did not reach the handler, and the timeline's end
  // did not call it again.
  EXPECT_EQ(layer->intoEnds, 1);
}

}  // namespace
