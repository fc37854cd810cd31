#include "MapScreens.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "Dao/PlayCrossDao.h"
#include "GameUI/Layer/Map/MapBackground.h"
#include "GameUI/Layer/Map/MapLayerNew.h"
#include "GameUI/Layer/Map/StageIcon.h"
#include "Util/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace map_screens {

namespace {

constexpr int kChapter = 1;
constexpr int kNormalMode = 1;
// The page's size in its file, fitted into the 800 x 480 window.
constexpr float kPageWidth = 960.0f;
constexpr float kPageHeight = 570.0f;
constexpr float kWindowWidth = 800.0f;
constexpr float kWindowHeight = 480.0f;
// Where the two icons stand.
constexpr float kIconY = 170.0f;
constexpr float kFirstIconX = 260.0f;
constexpr float kSecondIconX = 420.0f;

[[nodiscard]] bool pushMap() {
  MapLayerNew* map = MapLayerNew::createInstance();
  if (!map)
    return false;
  SceneManager::getInstance()->pushScene(map);
  return true;
}

// Chapter 1's page in a holder scaled to the window: the holder is the page's root node.
[[nodiscard]] engine::Node* page() {
  engine::Node* holder = engine::Node::create();
  holder->setScale(kWindowWidth / kPageWidth, kWindowHeight / kPageHeight);
  const int opened = PlayCrossDao::getInstance()->findMaxMCrossNum(kChapter);
  // A tap selects the tapped stage, as a page's owner would; the page is known once made.
  auto target = std::make_shared<MapBackground*>(nullptr);
  MapBackground* chapter = MapBackground::createInstance(
      kChapter, opened, kNormalMode,
      [target](int /*chapter*/, int stage, bool /*selected*/) {
        if (*target)
          (*target)->setSelectedStage(stage);
      },
      holder);
  if (!chapter)
    return nullptr;
  *target = chapter;
  chapter->setSelectedStage(1);
  holder->addChild(chapter);
  return holder;
}

[[nodiscard]] engine::Node* icons() {
  engine::Node* row = engine::Node::create();
  const float xs[] = {kFirstIconX, kSecondIconX};
  for (int stage = 1; stage <= 2; ++stage) {
    StageIcon* icon = StageIcon::createInstance();
    if (!icon)
      return nullptr;
    icon->setStage(kChapter, stage, kNormalMode, {}, true);
    icon->setPosition(xs[stage - 1], kIconY);
    row->addChild(icon);
  }
  return row;
}

}  // namespace

bool knows(const std::string& name) {
  static const char* const kNames[] = {"MapLayerNew", "MapBackground", "StageIcon"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

bool open(const std::string& name, engine::RefPtr<engine::Node>* overlay) {
  if (!knows(name) || !overlay)
    return false;
  if (name == "MapLayerNew")
    return pushMap();
  engine::Node* made = name == "MapBackground" ? page() : icons();
  if (!made) {
    LOG_WARNING("gallery: the %s could not be read", name.c_str());
    return false;
  }
  *overlay = made;
  return true;
}

}  // namespace map_screens
