// Numbers of a screen file that no node should take (geometry beyond a million design units,
// values beyond the range of a float) are held to their bounds by the reader, with a warning,
// and the tree read from such a file renders.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/render/NodeRenderer.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Label.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr float kBound = static_cast<float>(engine::CCBReader::kMaxGeometry);

struct NumberCase {
  const char* name;
  // The first child of the root; the root is a Layer.
  const char* child;
  // The rest of the document after the root, for timelines.
  const char* rest;
  // The key named by the warning, or null when nothing is held.
  const char* heldKey;
  std::function<void(const Node& child, engine::CCBAnimationManager& manager)> check;
};

void PrintTo(const NumberCase& numberCase, std::ostream* out) {
  *out << numberCase.name;
}

class ScreenFileNumbersTest : public engine_testing::ScreenFileFixture,
                              public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ScreenFileNumbersTest, AreHeldToTheirBoundsAndTheTreeRenders) {
  const NumberCase& c = GetParam();
  writeScreen("Numbers", std::string(R"({"root": {"kind": "Layer", "children": [)") + c.child +
                             "]}" + c.rest + "}");
  testing_support::LogCapture log;
  Node* root = read("Numbers");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getChildren().size(), 1u);
  // The root keeps its manager; the reader goes with the frames' autorelease pool.
  auto* manager = dynamic_cast<engine::CCBAnimationManager*>(root->getUserObject());
  ASSERT_NE(manager, nullptr);
  show(root);
  frames(2);
  c.check(*root->getChildren()[0], *manager);
  if (c.heldKey) {
    EXPECT_TRUE(log.contains("screen file ui/ccb/Numbers.ccbi: ")) << c.name;
    EXPECT_TRUE(log.contains(std::string("(the first at key \"") + c.heldKey + "\")")) << c.name;
  } else {
    EXPECT_FALSE(log.contains("out of range")) << c.name;
  }
  const engine::Image picture = engine::NodeRenderer(director->getWinSize(), 1.0f).render(scene);
  EXPECT_EQ(picture.getWidth(), 800);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScreenFileNumbersTest,
    ::testing::Values(
        NumberCase{"HugePosition", R"({"kind": "Node", "position": [1e300, -1e300]})", "",
                   "position",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getPosition(), Vec2(kBound, -kBound)); }},
        NumberCase{"HugeWholeNumber", R"({"kind": "Node", "position": [123456789012, 7]})", "",
                   "position",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getPosition(), Vec2(kBound, 7)); }},
        NumberCase{"HugeSize", R"({"kind": "LayerColor", "size": [1e40, 5]})", "", "size",
                   [](const Node& n, auto&) {
                     EXPECT_EQ(n.getContentSize().width, kBound);
                     EXPECT_EQ(n.getContentSize().height, 5.0f);
                   }},
        NumberCase{"HugeScale", R"({"kind": "LayerColor", "scale": 1e30})", "", "scale",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getScaleX(), kBound); }},
        NumberCase{"HugeRotation", R"({"kind": "LayerColor", "rotation": -1e20})", "", "rotation",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getRotation(), -kBound); }},
        NumberCase{"HugeAnchor", R"({"kind": "LayerColor", "anchor": [1e9, 0.5]})", "", "anchor",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getAnchorPoint(), Vec2(kBound, 0.5f)); }},
        NumberCase{"HugeFontSize", R"({"kind": "Label", "text": "big", "fontSize": 1e12})", "",
                   "fontSize",
                   [](const Node& n, auto&) {
                     const auto* label = dynamic_cast<const engine::Label*>(&n);
                     ASSERT_NE(label, nullptr);
                     EXPECT_EQ(label->getSystemFontSize(), kBound);
                   }},
        NumberCase{"HugeKeyFrame",
                   R"({"kind": "LayerColor", "keyframes": {"tl": {"position": [
                        {"time": 0, "value": [1e300, 3]}]}}})",
                   R"(, "timelines": [{"name": "tl", "length": 1}], "autoplay": "tl")", "position",
                   [](const Node& n, auto&) { EXPECT_EQ(n.getPosition(), Vec2(kBound, 3)); }},
        NumberCase{"BeyondTheFloatRange", R"({"kind": "Node"})",
                   R"(, "timelines": [{"name": "tl", "length": 1e300}])", "length",
                   [](const Node&, engine::CCBAnimationManager& manager) {
                     EXPECT_EQ(manager.getSequenceDuration("tl"),
                               std::numeric_limits<float>::max());
                   }},
        NumberCase{"InRange",
                   R"({"kind": "Node", "position": [1280, -140], "scale": 0.5, "tag": 5000000})",
                   "", nullptr,
                   [](const Node& n, auto&) {
                     EXPECT_EQ(n.getPosition(), Vec2(1280, -140));
                     EXPECT_EQ(n.getScaleX(), 0.5f);
                     EXPECT_EQ(n.getTag(), 5000000) << "a tag is no geometry";
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A number beyond even a double does not parse: the file is refused as a whole.
class ScreenFileBeyondADoubleTest : public engine_testing::ScreenFileFixture {};

TEST_F(ScreenFileBeyondADoubleTest, IsRefusedWithTheFile) {
  writeScreen("Beyond", R"({"root": {"kind": "Node", "position": [1e999, 0]}})");
  testing_support::LogCapture log;
  EXPECT_EQ(read("Beyond"), nullptr);
  EXPECT_TRUE(log.contains("does not parse"));
}

}  // namespace
