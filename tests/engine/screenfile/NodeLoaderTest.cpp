// The keys of every node kind reach the node they describe, with the units, fallbacks and
// names FORMAT.md gives them.
#include "engine/screenfile/NodeLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Color3B;
using engine::Node;
using engine::Size;
using engine::Vec2;
using State = engine::Control::State;

// One row of the table below: a root entry as JSON and the checks to run on the node read from it.
// A new key or fallback is covered by adding a row.
struct KeysCase {
  const char* name;
  const char* root;  // the file's root entry
  std::function<void(Node* node)> check;
};

template <typename T>
T* as(Node* node) {
  // Checks the class with EXPECT because the ASSERT macros can only be used in functions returning
  // void.
  auto* typed = dynamic_cast<T*>(node);
  EXPECT_NE(typed, nullptr);
  return typed;
}

class NodeLoaderTest : public engine_testing::ScreenFileFixture {};

// All rows are run by the single loop at the end, each through a real file and the reader, so a
// row tests the loader of its kind together with the parsing. The checks look only at the finished
// node.
TEST_F(NodeLoaderTest, EveryKeyOfEveryKindReachesTheNode) {
  // The root of a file has no parent node, so percentages are measured against the window. The
  // size is copied into the lambda that needs it.
  const Size window = director->getWinSize();
  const std::vector<KeysCase> cases = {
      {"the keys every node has",
       R"({"kind": "Node", "size": [30, 40], "anchor": [0.25, 0.75], "ignoreAnchor": true,
           "position": [10, 20], "scale": [2, 3], "rotation": 45, "visible": false, "tag": 7,
           "name": "n", "zOrder": 3, "cascadeOpacity": true, "cascadeColor": true,
           "color": [10, 20, 30], "opacity": 127.6})",
       [](Node* node) {
         EXPECT_EQ(node->getContentSize(), Size(30, 40));
         EXPECT_EQ(node->getAnchorPoint(), Vec2(0.25f, 0.75f));
         EXPECT_TRUE(node->isIgnoreAnchorPointForPosition());
         EXPECT_EQ(node->getPosition(), Vec2(10, 20));
         EXPECT_EQ(node->getScaleX(), 2.0f);
         // A list gives each axis its own scale; the next case uses a single number instead.
         EXPECT_EQ(node->getScaleY(), 3.0f);
         EXPECT_EQ(node->getRotation(), 45.0f);
         EXPECT_FALSE(node->isVisible());
         EXPECT_EQ(node->getTag(), 7);
         EXPECT_EQ(node->getName(), "n");
         EXPECT_EQ(node->getLocalZOrder(), 3);
         EXPECT_TRUE(node->isCascadeOpacityEnabled());
         EXPECT_TRUE(node->isCascadeColorEnabled());
         EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
         // 127.6 becomes 128: fractions are rounded, not cut off, which would give 127.
         EXPECT_EQ(node->getOpacity(), 128);
       }},
      {"sizes and positions in percent of the parent, one scale for both",
       R"({"kind": "Node", "size": [50, 25], "sizeUnit": "percent", "position": [10, 100],
           "positionUnit": "percent", "scale": 1.5, "opacity": 400})",
       [window](Node* node) {
         // 50 percent of the width and 25 percent of the height. In a window of 800 by 480 that
         // would be 400 by 120.
         EXPECT_EQ(node->getContentSize(), Size(window.width / 2, window.height / 4));
         // Each axis has its own base: 10 percent of the width, and 100 percent of the height,
         // which is the top edge.
         EXPECT_EQ(node->getPosition(), Vec2(window.width / 10, window.height));
         EXPECT_EQ(node->getScaleX(), 1.5f);
         EXPECT_EQ(node->getScaleY(), 1.5f);
         // The file's 400 is held to the largest opacity instead of wrapping round, which would
         // give 144 in a byte.
         EXPECT_EQ(node->getOpacity(), 255);
       }},
      {"keys the entry lacks keep the class's defaults", R"({"kind": "Node"})",
       [](Node* node) {
         // An absent key must leave the node untouched rather than set it to zero: a zero scale or
         // opacity would make the node vanish, and a zero tag could be found by a search for 0.
         EXPECT_EQ(node->getTag(), Node::INVALID_TAG);
         EXPECT_TRUE(node->isVisible());
         EXPECT_EQ(node->getScaleX(), 1.0f);
         EXPECT_EQ(node->getOpacity(), 255);
       }},
      {"a sprite's flips", R"({"kind": "Sprite", "flipX": true, "flipY": true})",
       [](Node* node) {
         auto* sprite = as<engine::Sprite>(node);
         EXPECT_TRUE(sprite->isFlippedX());
         EXPECT_TRUE(sprite->isFlippedY());
       }},
      {"a button's titles, font, size and switches",
       R"({"kind": "ControlButton", "font": "Serif", "fontSize": 30, "title": "OK",
           "titles": {"highlighted": "Hi", "bogus": "x"}, "titleColor": [1, 2, 3],
           "preferredSize": [120, 60], "zoomOnTouchDown": false, "enabled": false})",
       [](Node* node) {
         auto* button = as<engine::ControlButton>(node);
         // "title" is the title of the normal state, while "titles" adds the others by state name.
         // The "bogus" entry names no state and must not disturb the valid ones.
         EXPECT_EQ(button->getTitleForState(State::NORMAL), "OK");
         EXPECT_EQ(button->getTitleForState(State::HIGH_LIGHTED), "Hi");
         EXPECT_EQ(button->getTitleColorForState(State::NORMAL), Color3B(1, 2, 3));
         EXPECT_EQ(button->getTitleFontSize(), 30.0f);
         // The button has no font getter in use here, so the font is checked on the label that
         // draws the title.
         EXPECT_EQ(button->getTitleLabel()->getSystemFontName(), "Serif");
         EXPECT_EQ(button->getPreferredSize(), Size(120, 60));
         EXPECT_FALSE(button->getZoomOnTouchDown());
         EXPECT_FALSE(button->isEnabled());
       }},
      {"a button's size is its preferred size", R"({"kind": "ControlButton", "size": [90, 30]})",
       [](Node* node) {
         // The general "size" key is redirected for buttons. "preferredSize", used in the case
         // above, reaches the same property.
         EXPECT_EQ(as<engine::ControlButton>(node)->getPreferredSize(), Size(90, 30));
       }},
      {"a scroll view's view, container and switches",
       R"({"kind": "ScrollView", "size": [200, 100], "containerSize": [200, 500],
           "direction": "vertical", "bounces": false, "clipping": false})",
       [](Node* node) {
         auto* view = as<engine::ScrollView>(node);
         // For a scroll view "size" means the visible window, while the scrolled content has a
         // size of its own. Here 500 units of content move behind a window 100 high.
         EXPECT_EQ(view->getViewSize(), Size(200, 100));
         EXPECT_EQ(view->getContainer()->getContentSize(), Size(200, 500));
         EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
         EXPECT_FALSE(view->isBounceable());
         EXPECT_FALSE(view->isClippingToBounds());
       }},
      {"an unknown scroll direction is both", R"({"kind": "ScrollView", "direction": "up"})",
       [](Node* node) {
         // The name "up" matches no direction, and the view falls back to scrolling both ways
         // instead of being refused.
         EXPECT_EQ(as<engine::ScrollView>(node)->getDirection(),
                   engine::ScrollView::Direction::BOTH);
       }},
      {"a progress bar",
       R"({"kind": "ProgressTimer", "type": "bar", "percentage": 40, "midpoint": [0, 1],
           "barChangeRate": [1, 0], "reverse": true})",
       [](Node* node) {
         auto* timer = as<engine::ProgressTimer>(node);
         EXPECT_EQ(timer->getType(), engine::ProgressTimer::Type::BAR);
         // Percentages are on a scale of 0 to 100, so 40 is taken as it stands and not as a
         // fraction.
         EXPECT_EQ(timer->getPercentage(), 40.0f);
         EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
         EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
         EXPECT_TRUE(timer->isReverseDirection());
       }},
      {"a particle system",
       R"({"kind": "ParticleSystem", "totalParticles": 25, "duration": 2,
           "positionType": "grouped"})",
       [](Node* node) {
         auto* system = as<engine::ParticleSystemQuad>(node);
         EXPECT_EQ(system->getTotalParticles(), 25);
         EXPECT_EQ(system->getDuration(), 2.0f);
         EXPECT_EQ(system->getPositionType(), engine::ParticleSystemQuad::PositionType::GROUPED);
       }},
      {"an unknown particle position type is free",
       R"({"kind": "ParticleSystem", "positionType": "still"})",
       [](Node* node) {
         // As with the scroll direction, an unknown name selects a fixed fallback and the node
         // still loads.
         EXPECT_EQ(as<engine::ParticleSystemQuad>(node)->getPositionType(),
                   engine::ParticleSystemQuad::PositionType::FREE);
       }},
      {"a label",
       R"({"kind": "Label", "text": "Hello", "font": "Mono", "fontSize": 18,
           "dimensions": [100, 40], "hAlign": "center", "vAlign": "bottom",
           "outline": {"color": [1, 2, 3, 4], "width": 2}})",
       [](Node* node) {
         auto* label = as<engine::Label>(node);
         EXPECT_EQ(label->getString(), "Hello");
         // "font" and "fontSize" set the label's system font, the same two keys that a button uses
         // for its title.
         EXPECT_EQ(label->getSystemFontName(), "Mono");
         EXPECT_EQ(label->getSystemFontSize(), 18.0f);
         EXPECT_EQ(label->getDimensions(), Size(100, 40));
         EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
         EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
         EXPECT_TRUE(label->isOutlineEnabled());
         EXPECT_EQ(label->getOutlineWidth(), 2);
         // The outline colour takes four numbers, the last being alpha, unlike the three of
         // "color" and "titleColor".
         EXPECT_EQ(label->getOutlineColor(), engine::Color4B(1, 2, 3, 4));
       }},
      {"a label's alignment is left and top unless named", R"({"kind": "Label", "hAlign": 3})",
       [](Node* node) {
         auto* label = as<engine::Label>(node);
         // The file gives the number 3 where a name is expected, so it is ignored and the
         // alignment stays left. "vAlign" is missing altogether and ends up at the top.
         EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
         EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::TOP);
         // Without an "outline" entry no outline is switched on, so there is no default width or
         // colour to rely on.
         EXPECT_FALSE(label->isOutlineEnabled());
       }},
  };
  for (const KeysCase& c : cases) {
    // Adds the row's name to any failure inside the check, which would otherwise point only at a
    // line in a lambda.
    SCOPED_TRACE(c.name);
    // Every row overwrites the same file, so each must be read and checked before the next is
    // written. The explicit string is needed because two character pointers cannot be joined with
    // a plus.
    writeScreen("Keys", std::string(R"({"root": )") + c.root + "}");
    Node* root = read("Keys");
    // A failure here leaves the whole test, so the rows after a file that cannot be read are not
    // run.
    ASSERT_NE(root, nullptr);
    c.check(root);
  }
}

}  // namespace
