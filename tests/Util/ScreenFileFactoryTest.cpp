// Reading screens through the factories: the two path forms, the loaders handed over, the tag
// and animation manager of the layer answered, localisation while reading, and files that
// cannot give a screen.
#include "Util/ScreenFileFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/ScreenTestLayers.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneFactory.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Scene.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "engine/ui/Sprite.h"

namespace {

using screen_testing::ProbeCell;
using screen_testing::ProbeLayer;

class ScreenFileFactoryTest : public engine_testing::ScreenFileFixture {
 protected:
  static engine::LayerLoader* probeLoader() { return CCBLayerLoader<ProbeLayer>::loader(); }
};

TEST_F(ScreenFileFactoryTest, NamesWithAndWithoutTheSuffixReadTheSameFile) {
  writeScreen("MapLayer", screen_testing::probeScreen("map"));
  // The two calls differ in the form of the name and in how the loader is passed, singly or in a
  // list, yet must read the same file.
  auto* single = dynamic_cast<ProbeLayer*>(
      SceneFactory::getLayer("MapLayer.ccbi", "ProbeLayer", probeLoader()));
  auto* listed = dynamic_cast<ProbeLayer*>(
      SceneFactory::getLayer("MapLayer", {ScreenLoaderPair("ProbeLayer", probeLoader())}));
  ASSERT_NE(single, nullptr);
  ASSERT_NE(listed, nullptr);
  ASSERT_NE(single->title, nullptr);
  ASSERT_NE(listed->title, nullptr);
  EXPECT_EQ(single->title->getString(), "map");
  EXPECT_EQ(listed->title->getString(), "map");
}

TEST_F(ScreenFileFactoryTest, TheFormWithAParentSizeAlwaysAppendsTheSuffix) {
  writeScreen("MapLayer", screen_testing::probeScreen("map"));
  const engine::Size parent(400, 240);
  ScreenLayer* plain = SceneFactory::getLayer("MapLayer", "ProbeLayer", probeLoader(), parent);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getContentSize(), parent);  // its percent size refers to the parent given
  testing_support::LogCapture log;
  testing_support::expectErrorLog("MapLayer.ccbi.ccbi could not be read");
  // The suffix is added without looking for one already there: MapLayer.ccbi becomes
  // MapLayer.ccbi.ccbi, which no written file has, so the answer is null.
  EXPECT_EQ(SceneFactory::getLayer("MapLayer.ccbi", "ProbeLayer", probeLoader(), parent), nullptr);
  EXPECT_TRUE(log.contains("MapLayer.ccbi.ccbi"));
}

TEST_F(ScreenFileFactoryTest, PairsWithoutANameOrALoaderAreSkipped) {
  writeScreen("CellScreen", R"({"root": {"kind": "Layer", "class": "ProbeLayer", "children": [
      {"kind": "Layer", "class": "ProbeCell", "name": "cell"},
      {"kind": "Layer", "class": "OtherCell", "name": "other"}]}})");
  // The first pair names OtherCell without a loader and the second has a loader without a name. If
  // either ended the walk over the list, ProbeCell and ProbeLayer after them would stay
  // unregistered and the casts below would give null.
  ScreenLayer* layer = SceneFactory::getLayer(
      "CellScreen", {ScreenLoaderPair("OtherCell", nullptr),
                     ScreenLoaderPair(nullptr, CCBLayerLoader<ProbeCell>::loader()),
                     ScreenLoaderPair("ProbeCell", CCBLayerLoader<ProbeCell>::loader()),
                     ScreenLoaderPair("ProbeLayer", probeLoader())});
  ASSERT_NE(dynamic_cast<ProbeLayer*>(layer), nullptr);
  EXPECT_NE(dynamic_cast<ProbeCell*>(layer->getChildByName("cell")), nullptr);
  engine::Node* other = layer->getChildByName("other");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(dynamic_cast<CCBLayer*>(other), nullptr);  // read as its kind, a plain layer
}

TEST_F(ScreenFileFactoryTest, TheLayerHasTag5000AndItsFilesAnimationManager) {
  writeScreen("Probe", screen_testing::probeScreen("probe"));
  auto* layer =
      dynamic_cast<ProbeLayer*>(SceneFactory::getLayer("Probe", {{"ProbeLayer", probeLoader()}}));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getTag(), 5000);
  engine::CCBAnimationManager* manager = layer->getCCBAnimationManager();
  ASSERT_NE(manager, nullptr);
  // The manager is reached through the accessor and as the layer's user object, and both must be
  // the same object.
  EXPECT_EQ(manager, layer->getUserObject());
  EXPECT_TRUE(manager->hasSequence("tlInto"));
  EXPECT_EQ(layer->afterCalls, 1);
  // The manager seen in the callback equals the final one, so it has to be attached before the
  // callback runs.
  EXPECT_EQ(layer->managerWhenAfter, manager);
}

TEST_F(ScreenFileFactoryTest, FilesThatGiveNoScreenAnswerNullWithALogLine) {
  // Cut-off JSON counts as unreadable, like a missing file. A file that reads well but has a Node
  // as its root gets past that step and is refused for its type.
  writeScreen("Broken", "{\"root\": {");
  writeScreen("NodeRoot", R"({"root": {"kind": "Node"}})");
  struct Case {
    const char* fileName;
    const char* logged;
  };
  // The row below keeps just the c_str() pointer, so this string must outlive the table. Its 300
  // characters exceed the 255 bytes that common file systems allow for a name.
  const std::string longName(300, 'x');
  const std::vector<Case> cases = {
      {"Missing", "could not be read"},
      {"Broken", "could not be read"},
      {"NodeRoot", "is not a screen layer"},
      {longName.c_str(), "could not be read"},
  };
  testing_support::expectErrorLog("ui/ccb/ could not be read");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    testing_support::LogCapture log;
    testing_support::expectErrorLog(c.logged);
    EXPECT_EQ(SceneFactory::getLayer(c.fileName, {{"ProbeLayer", probeLoader()}}), nullptr);
    EXPECT_TRUE(log.contains(c.logged));
  }
  EXPECT_EQ(SceneFactory::getLayer(nullptr, "ProbeLayer", probeLoader()), nullptr);
}

TEST_F(ScreenFileFactoryTest, ARefusedRootThatStartedATimelineIsFreed) {
  // The root has no class, so it is read as a plain layer and refused. Its tlLoop starts by itself
  // and is chained to itself, so its actions do not run out with time: they must be stopped when
  // the refused tree is dropped.
  writeScreen("PlainRoot", R"({"root": {"kind": "Layer", "name": "refused", "children": [
      {"kind": "Node", "keyframes": {"tlLoop": {"opacity": [{"time": 0, "value": 0},
                                                             {"time": 1, "value": 255}]}}}]},
    "timelines": [{"name": "tlLoop", "length": 1, "chainedTo": "tlLoop"}],
    "autoplay": "tlLoop"})");
  // Comparing with the count at the start leaves out actions that were running before. A refused
  // root that stayed alive would leave the count higher.
  const std::size_t before = engine::ActionManager::getInstance()->getNumberOfRunningActions();
  testing_support::expectErrorLog("PlainRoot is not a screen layer");
  EXPECT_EQ(SceneFactory::getLayer("PlainRoot", {{"ProbeLayer", probeLoader()}}), nullptr);
  EXPECT_EQ(engine::ActionManager::getInstance()->getNumberOfRunningActions(), before);
}

TEST_F(ScreenFileFactoryTest, TextsAndPictureNamesAreLocalisedWhileTheFileIsRead) {
  LanguageService::getInstance()->setLanguage(0);
  // The 1 between the comment marks picks the text row, and that row replaces the whole string,
  // Start included. In the picture path just the file name changes: shop_CH/ stays and btn_CH
  // becomes btn_EN.
  writeScreen("Localised", R"({"root": {"kind": "Layer", "class": "ProbeLayer", "children": [
      {"kind": "Label", "member": "title", "text": "Start/*1*/"},
      {"kind": "Sprite", "name": "flag", "image": "shop_CH/btn_CH.png"}]}})");
  auto* layer = dynamic_cast<ProbeLayer*>(
      SceneFactory::getLayer("Localised", {{"ProbeLayer", probeLoader()}}));
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(layer->title, nullptr);
  EXPECT_EQ(layer->title->getString(), "Not enough gold");  // row 1 in English
  auto* flag = dynamic_cast<engine::Sprite*>(layer->getChildByName("flag"));
  ASSERT_NE(flag, nullptr);
  EXPECT_NE(flag->getResourceName().find("shop_CH/btn_EN.png"), std::string::npos)
      << flag->getResourceName();
}

TEST(SceneFactoryScene, WrapsALayerIntoANewScene) {
  // The cast selects the Layer overload. A null layer gives no scene at all, not an empty one.
  EXPECT_EQ(SceneFactory::getScene(static_cast<engine::Layer*>(nullptr)), nullptr);
  engine::Layer* layer = engine::Layer::create();
  engine::Scene* scene = SceneFactory::getScene(layer);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(layer->getParent(), scene);
}

}  // namespace
