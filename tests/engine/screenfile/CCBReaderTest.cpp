// Reading screen files: the sample screen, failures, localisation notices, member and
// selector binding, custom classes by name, custom properties, embedded files and the limits
// that keep bad files from hurting.
#include "engine/screenfile/CCBReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/MakeAutoreleased.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/CCBMemberVariableAssigner.h"
#include "engine/screenfile/CCBSelectorResolver.h"
#include "engine/screenfile/LayerLoader.h"
#include "engine/screenfile/NodeLoaderListener.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::ControlButton;
using engine::Label;
using engine::Node;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;

// A screen class as the game writes them: binds "title" (a label) and "okButton" (a push
// button), resolves "onOk", takes custom properties and notes every call in a journal.
class TestScreen : public engine::Layer,
                   public engine::CCBMemberVariableAssigner,
                   public engine::CCBSelectorResolver,
                   public engine::NodeLoaderListener {
 public:
  CREATE_FUNC(TestScreen)

  bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
    // The entry is written before the target is checked, so a binding that is refused below still
    // shows up in the journal. The embedded-file test relies on this to see "member cellNode" on a
    // screen that has no such member.
    journal.push_back(std::string("member ") + name);
    // Pointer identity decides whose member it is: a binding aimed at another object is declined
    // here, even if its name matches one of this screen's members.
    if (target != this)
      return false;
    if (std::string(name) == "title")
      return bind(title, node);
    if (std::string(name) == "okButton")
      return bind(okButton, node);
    return false;
  }
  // Accepts any name for any target and keeps the value only as text, so the number 2 under "mode"
  // is journalled as "custom mode=2".
  bool onAssignCCBCustomProperty(Ref*, const char* name, const engine::Value& value) override {
    journal.push_back(std::string("custom ") + name + "=" + value.asString());
    return true;
  }
  engine::Control::Handler onResolveCCBCCControlSelector(Ref* target, const char* name) override {
    // Any name but "onOk" answers an empty handler, which is how the unresolved-selector test gets
    // its log line.
    if (target != this || std::string(name) != "onOk")
      return nullptr;
    // The handler captures the screen by raw pointer and writes to its journal, so it must not be
    // called once the screen is gone.
    return [this](Ref*, engine::Control::EventType) { journal.push_back("onOk"); };
  }
  engine::CallFuncHandler onResolveCCBCCCallFuncSelector(Ref*, const char* name) override {
    // Copied into a string that the lambda owns, because the handler runs later and the name's
    // characters may no longer be there by then.
    std::string selector = name;
    return [this, selector](Node*) { journal.push_back("callback " + selector); };
  }
  void onNodeLoaded(Node*, engine::NodeLoader*) override { journal.push_back("loaded"); }

  // The RefPtrs hold a reference of their own, so a bound node stays alive even if it is taken out
  // of the tree.
  engine::RefPtr<Label> title;
  engine::RefPtr<ControlButton> okButton;
  std::vector<std::string> journal;

 private:
  template <typename T>
  bool bind(engine::RefPtr<T>& member, Node* node) {
    // A node of another class turns into null here, yet the answer is still true: the name counts
    // as claimed while the member stays empty. A Sprite bound as "title" takes this path.
    member = dynamic_cast<T*>(node);
    return true;
  }
};

// Replaces only the creation step. Reading the keys and children is left to LayerLoader, so a
// TestScreen takes the same file entries as a plain layer.
class TestScreenLoader : public engine::LayerLoader {
 public:
  static TestScreenLoader* create() { return engine::makeAutoreleased<TestScreenLoader>(); }

 protected:
  Node* createNode(Node*, engine::CCBReader*) override { return TestScreen::create(); }
};

// An owner object that takes members bound to the owner.
class Owner : public Ref, public engine::CCBMemberVariableAssigner {
 public:
  bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
    if (target != this)
      return false;
    // Stores a bare pointer without a reference, so the entries are good only while the tree that
    // was read lives.
    bound.emplace_back(name, node);
    return true;
  }
  std::vector<std::pair<std::string, Node*>> bound;
};

class CCBReaderTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    // Has to come after the base SetUp, which creates the library. The name is the one the test
    // files give under "class"; without this entry they would load as plain layers.
    library->registerNodeLoader("TestScreen", TestScreenLoader::create());
  }
  void TearDown() override {
    // The notification centre is a singleton that outlives the fixture, and the callbacks capture
    // this fixture. Left registered, they would write into destroyed vectors when a later test
    // reads a file. Both go at once because they share the observer.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
    ScreenFileFixture::TearDown();
  }

  // Observes both notices, rewriting "/*25*/" texts and "_CH" picture names like the
  // language service does, and writes down every value it was shown.
  void observeNotices() {
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(
        &observer,
        [this](Ref* object) {
          // The notice carries a Node whose user data points at the text itself, so assigning
          // through the pointer changes what the reader goes on to use. The casts are unchecked
          // and depend on that convention.
          auto* text = static_cast<std::string*>(static_cast<Node*>(object)->getUserData());
          // Noted before any rewriting, so the list holds the texts as they stand in the file.
          texts.push_back(*text);
          if (text->find("/*25*/") != std::string::npos)
            *text = "Row twenty-five";
        },
        engine::CCBReader::kTextNotice, nullptr);
    centre->addObserver(
        &observer,
        [this](Ref* object) {
          auto* name = static_cast<std::string*>(static_cast<Node*>(object)->getUserData());
          images.push_back(*name);
          // Finds the last marker and swaps just its three characters: in "btn/ok_CH.png" it sits
          // at index 6, giving "btn/ok_EN.png". A name without the marker passes through
          // unchanged.
          std::size_t marker = name->rfind("_CH");
          if (marker != std::string::npos)
            name->replace(marker, 3, "_EN");
        },
        engine::CCBReader::kImageNotice, nullptr);
  }

  // Serves only as the identity under which both callbacks are registered and later removed. It is
  // a plain member of the fixture and is not handed out for ownership.
  struct Observer : Ref {
  } observer;
  std::vector<std::string> texts;
  std::vector<std::string> images;
};

TEST_F(CCBReaderTest, ReadsTheSampleStartScreenWithOrWithoutItsExtension) {
  for (const std::string name : {"StartLayer", "StartLayer.ccbi"}) {
    SCOPED_TRACE(name);
    Node* root = read(name);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), engine::Size(800, 480));
    // The children are addressed by index below, so the count is asserted first; the logo is the
    // second child.
    ASSERT_EQ(root->getChildrenCount(), 7u);
    auto* logo = dynamic_cast<Sprite*>(root->getChildren()[1]);
    ASSERT_NE(logo, nullptr);
    // The root path "ui/" is put in front of the name in the file. No notice observer is
    // registered in this test, so the "_CH" marker stays.
    EXPECT_EQ(logo->getResourceName(), "ui/logo/logo_CH.png");
    EXPECT_FALSE(logo->isShowingPlaceholder());
    EXPECT_EQ(logo->getPosition(), Vec2(400, 264));
    // The manager is also stored as the root's user object, which lets it be found from the node
    // alone once the reader is gone.
    EXPECT_EQ(reader->getAnimationManager(), root->getUserObject());
    EXPECT_EQ(reader->getAnimationManager()->getAutoPlaySequenceName(), "tlInto");
  }
}

struct BrokenFileCase {
  std::string name;
  std::string content;  // empty: no file at all
  std::string logged;
};

TEST_F(CCBReaderTest, MissingOrBrokenFilesAnswerNullWithALogLine) {
  const BrokenFileCase cases[] = {
      {"Missing", "", "screen file ui/ccb/Missing.ccbi not found"},
      {"Cut", R"({"root": {"kind": "Layer", "children": [)", "does not parse"},
      {"NotJson", "<ccb>old binary</ccb>", "does not parse"},
      {"NoRoot", R"({"timelines": []})", "has no root node"},
      {"RootNotObject", R"({"root": [1, 2]})", "has no root node"},
      {"TopLevelList", R"([{"root": {"kind": "Layer"}}])", "has no root node"},
      {"UnknownRootKind", R"({"root": {"kind": "Teapot"}})", "unknown node kind \"Teapot\""},
  };
  for (const BrokenFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Skipping the write for empty content is what makes the "Missing" case: the reader then looks
    // for a file that was never created.
    if (!c.content.empty())
      writeScreen(c.name, c.content);
    // A fresh capture for each case, so that a message logged by an earlier file cannot satisfy
    // the check for this one.
    testing_support::LogCapture log;
    EXPECT_EQ(read(c.name), nullptr);
    EXPECT_TRUE(log.contains(c.logged));
    // Each read makes a new reader, so null here means that the failed read itself left no manager
    // behind.
    EXPECT_EQ(reader->getAnimationManager(), nullptr);
  }
}

TEST_F(CCBReaderTest, EveryTextAndPictureNameIsOfferedForLocalisationFirst) {
  // Must be registered before the read, since the notices are posted while the file is being
  // loaded.
  observeNotices();
  writeScreen("Notices", R"({
    "root": {"kind": "Layer", "children": [
      {"kind": "Label", "text": "Start/*25*/"},
      {"kind": "Label", "text": "no markers"},
      {"kind": "Sprite", "image": "btn/ok_CH.png",
       "keyframes": {"tl": {"image": [{"time": 0, "value": "btn/go_CH.png"}]}}},
      {"kind": "ControlButton", "title": "OK", "background": "btn/bg_CH.png"}
    ]},
    "timelines": [{"name": "tl", "length": 1}]})");
  Node* root = read("Notices");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(texts, (std::vector<std::string>{"Start/*25*/", "no markers", "OK"}));
  // The key frame's picture comes last although its sprite stands before the button: timelines are
  // read after the whole node tree.
  EXPECT_EQ(images, (std::vector<std::string>{"btn/ok_CH.png", "btn/bg_CH.png", "btn/go_CH.png"}));
  // The observer replaced the whole text, not just the marker inside it.
  EXPECT_EQ(static_cast<Label*>(root->getChildren()[0])->getString(), "Row twenty-five");
  EXPECT_EQ(static_cast<Label*>(root->getChildren()[1])->getString(), "no markers");
  auto* sprite = static_cast<Sprite*>(root->getChildren()[2]);
  EXPECT_EQ(sprite->getResourceName(), "ui/btn/ok_EN.png");
  // Starting the timeline applies its key frame at time 0 at once, with no frame run. The picture
  // it shows is the rewritten name, so key-frame values are localised while reading and not when
  // played.
  reader->getAnimationManager()->runAnimationsForSequenceNamed("tl");
  EXPECT_EQ(sprite->getResourceName(), "ui/btn/go_EN.png");
}

TEST_F(CCBReaderTest, MembersSelectorsAndCustomPropertiesReachTheScreenClass) {
  Owner owner;
  writeScreen("Bound", R"({
    "root": {"kind": "Layer", "class": "TestScreen", "customProperties": {"mode": 2},
     "children": [
      {"kind": "Label", "member": "title", "text": "Title"},
      {"kind": "ControlButton", "member": "okButton", "title": "OK", "position": [400, 240],
       "preferredSize": [100, 40],
       "control": {"selector": "onOk", "target": "root", "events": ["touchUpInside"]}},
      {"kind": "Node", "member": "ownerNode", "memberOf": "owner"}
    ]}})");
  auto* screen = dynamic_cast<TestScreen*>(read("Bound", &owner));
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->title, nullptr);
  EXPECT_EQ(screen->title->getString(), "Title");
  ASSERT_NE(screen->okButton, nullptr);
  // The third node names the owner as its holder, so it arrives here, and the screen's journal
  // below has no entry for it.
  ASSERT_EQ(owner.bound.size(), 1u);
  EXPECT_EQ(owner.bound[0].first, "ownerNode");
  // Members first, the custom property of the root, and the root's own notice last.
  EXPECT_EQ(screen->journal, (std::vector<std::string>{"member title", "member okButton",
                                                       "custom mode=2", "loaded"}));
  // The button has to be in the running scene before the dispatcher can reach it.
  show(screen);
  // The touch starts and ends at the button's own position with the same touch id, which makes it
  // the "touchUpInside" that the file asks for.
  director->getEventDispatcher()->dispatchTouchBegan(1, Vec2(400, 240));
  director->getEventDispatcher()->dispatchTouchEnded(1, Vec2(400, 240));
  EXPECT_EQ(screen->journal.back(), "onOk");
}

TEST_F(CCBReaderTest, MemberOfTheWrongKindStaysEmpty) {
  writeScreen("WrongKind", R"({"root": {"kind": "Layer", "class": "TestScreen", "children": [
      {"kind": "Sprite", "member": "title", "image": "x.png"}]}})");
  auto* screen = dynamic_cast<TestScreen*>(read("WrongKind"));
  ASSERT_NE(screen, nullptr);
  // The node was offered and claimed, but the cast in bind() gave null for a Sprite. The rest of
  // the screen loads all the same.
  EXPECT_EQ(screen->title, nullptr);
}

TEST_F(CCBReaderTest, CustomClassWithoutALoaderIsLoadedAsItsKind) {
  writeScreen("Unregistered", R"({"root": {"kind": "Layer", "class": "NobodysLayer"}})");
  testing_support::LogCapture log;
  Node* root = read("Unregistered");
  ASSERT_NE(root, nullptr);
  // The entry's "kind" picks the fallback loader, so the node is still a Layer, only not the
  // custom class.
  EXPECT_NE(dynamic_cast<engine::Layer*>(root), nullptr);
  EXPECT_EQ(dynamic_cast<TestScreen*>(root), nullptr);
  EXPECT_TRUE(log.contains("custom class NobodysLayer has no loader; loaded as Layer"));
}

TEST_F(CCBReaderTest, UnresolvedSelectorIsLoggedAndTheButtonStillLoads) {
  writeScreen("Unresolved", R"({"root": {"kind": "Layer", "class": "TestScreen", "children": [
      {"kind": "ControlButton", "member": "okButton",
       "control": {"selector": "onNothing"}}]}})");
  testing_support::LogCapture log;
  auto* screen = dynamic_cast<TestScreen*>(read("Unresolved"));
  ASSERT_NE(screen, nullptr);
  // The member proves that the button was created and bound; only its handler is absent.
  EXPECT_NE(screen->okButton, nullptr);
  EXPECT_TRUE(log.contains("control selector onNothing is not resolved"));
}

TEST_F(CCBReaderTest, EmbeddedFileBindsItsOwnMembersAndHasItsOwnTimelines) {
  writeScreen("Cell", R"({
    "root": {"kind": "Layer", "class": "TestScreen", "size": [120, 40], "children": [
      {"kind": "Label", "member": "title", "text": "cell"}]},
    "timelines": [{"name": "tlCell", "length": 1}]})");
  writeScreen("Outer", R"({"root": {"kind": "Layer", "class": "TestScreen", "children": [
      {"kind": "File", "file": "ccb/Cell", "member": "cellNode", "position": [10, 20],
       "tag": 3}]}})");
  auto* outer = dynamic_cast<TestScreen*>(read("Outer"));
  ASSERT_NE(outer, nullptr);
  // The tag comes from the embedding entry in "Outer" but is set on the root of "Cell", so the
  // embedded root itself is the child, with no wrapper node between.
  auto* cell = dynamic_cast<TestScreen*>(outer->getChildByTag(3));
  ASSERT_NE(cell, nullptr);
  // Position comes from the outer file and size from the embedded one: keys of the embedding entry
  // are laid over what the inner file set.
  EXPECT_EQ(cell->getPosition(), Vec2(10, 20));
  EXPECT_EQ(cell->getContentSize(), engine::Size(120, 40));
  ASSERT_NE(cell->title, nullptr);
  EXPECT_EQ(cell->title->getString(), "cell");
  // "title" inside the cell belongs to the cell's root, even though the outer screen has a member
  // of the same name.
  EXPECT_EQ(outer->title, nullptr);
  // The embedded root is offered to the outer screen under the entry's "member" name. The outer
  // screen declines it, having no such member, but has already journalled the call.
  EXPECT_EQ(outer->journal.front(), "member cellNode");
  auto* cellTimelines = dynamic_cast<engine::CCBAnimationManager*>(cell->getUserObject());
  ASSERT_NE(cellTimelines, nullptr);
  EXPECT_TRUE(cellTimelines->hasSequence("tlCell"));
  // Two separate managers: the reader keeps the outer file's one, and the cell's timelines are
  // reachable only through the cell's user object.
  EXPECT_NE(cellTimelines, reader->getAnimationManager());
  EXPECT_FALSE(reader->getAnimationManager()->hasSequence("tlCell"));
}

TEST_F(CCBReaderTest, FileThatEmbedsItselfIsCutOffWithALogLine) {
  // The file names itself with the extension while the test reads it without, so both spellings
  // must be recognised as the same file.
  writeScreen("Loop", R"({"root": {"kind": "Layer", "children": [
      {"kind": "File", "file": "ccb/Loop.ccbi"}]}})");
  testing_support::LogCapture log;
  Node* root = read("Loop");
  ASSERT_NE(root, nullptr);
  // Only the embedding entry is dropped, at the first repetition; the root that contains it is
  // still returned.
  EXPECT_EQ(root->getChildrenCount(), 0u);
  EXPECT_TRUE(log.contains("embeds itself"));
}

TEST_F(CCBReaderTest, NestingBeyondTheLimitIsLeftOut) {
  std::string json = R"({"kind": "Node", "tag": 99})";
  // Wraps the innermost node from the inside out, giving the limit plus six nodes in one chain.
  // With a limit of 10, for example, that would be 16 nested nodes.
  for (int i = 0; i < engine::CCBReader::kMaxNodeDepth + 5; ++i) {
    json = R"({"kind": "Node", "children": [)" + json + "]}";
  }
  writeScreen("Deep", R"({"root": )" + json + "}");
  testing_support::LogCapture log;
  Node* node = read("Deep");
  ASSERT_NE(node, nullptr);
  int depth = 0;
  // Each node has at most one child, so following the first one walks the whole chain.
  while (!node->getChildren().empty()) {
    node = node->getChildren()[0];
    ++depth;
  }
  // The root counts towards the limit but not towards the steps taken, hence one less: with a
  // limit of 10, ten nodes are kept and nine steps lead down.
  EXPECT_EQ(depth, engine::CCBReader::kMaxNodeDepth - 1);
  EXPECT_TRUE(log.contains("nest deeper than"));
}

TEST_F(CCBReaderTest, WrongValueTypesAreLoggedAndIgnored) {
  // Three keys are wrong in different ways: a string for a position, a list one number short for a
  // scale, an object for the children. The valid "tag" among them shows that reading goes on after
  // a bad key.
  writeScreen("Types", R"({"root": {"kind": "Node", "position": "left", "tag": 4,
      "scale": [2], "children": {"kind": "Node"}}})");
  testing_support::LogCapture log;
  Node* root = read("Types");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getPosition(), Vec2(0, 0));
  // The single number in the list is not taken for either axis; the scale keeps its default.
  EXPECT_EQ(root->getScaleX(), 1.0f);
  EXPECT_EQ(root->getTag(), 4);
  EXPECT_TRUE(log.contains("screen file key \"position\" should be a list of 2 numbers"));
  EXPECT_TRUE(log.contains("\"children\" is not a list"));
}

}  // namespace
