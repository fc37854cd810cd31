// The battle's minimap: a small panel that shows the level at 1/12 scale (kScaleX across,
// kScaleY up) with a pin for every actor that put one on it and the terrain's markers, and
// that scrolls with the camera.
//
// The panel is a colour layer of kFrameSize in (31, 55, 67) at opacity 100 under the frame
// picture kFrameFile stretched to it; it hangs from its position (its top-left corner, where
// scaling leaves it). The pins lie on a content node of kPanelSize inside a clipping node at
// kPanelOrigin, so only what falls within the panel shows. A level map narrower than the panel
// (`GameService::getMapWidth` x kScaleX below its width) gets grey bars on both sides, a pin of
// its own.
//
// The scroll (`move`), with x and y the map layer's place on the screen
// (`GameService::getNowMapX`, `getNowMapY`) and W the map's width: the content node goes to
// (x x kScaleX, y x kScaleY + 10), x kept at or above -(W - panel width / kScaleX); a narrow
// map is centred in the panel instead.
//
// Ownership: reference counted like every node; it holds its clipping and content nodes, the
// content node its pins. GL thread only.
#pragma once

#include "Service/Game/BattleMinimap.h"
#include "Service/Game/CollisionShape.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/ClippingNode.h"

class ScaleMap : public engine::LayerColor, public BattleMinimap {
 public:
  // The terrain's markers are scaled alike.
  static constexpr float kScaleX = CollisionShape::kMinimapScaleX;
  static constexpr float kScaleY = CollisionShape::kMinimapScaleY;
  static constexpr const char* kFrameFile = "ui/ditu/map_small0.png";
  static const engine::Size kPanelSize;
  static const engine::Size kFrameSize;
  static const engine::Vec2 kPanelOrigin;

  CREATE_FUNC(ScaleMap)
  [[nodiscard]] bool init() override;

  [[nodiscard]] engine::Node* getPinLayer() const override { return contentNode_.get(); }
  void addNode(engine::Node* pin) override;
  void removeNode(engine::Node* pin) override;
  void move(float dt) override;

  [[nodiscard]] engine::ClippingNode* getClippingNode() const { return clippingNode_.get(); }

 protected:
  ScaleMap() = default;

 private:
  // The grey bars beside a level map narrower than the panel.
  void addSideBars(float mapWidth);

  engine::RefPtr<engine::ClippingNode> clippingNode_;
  engine::RefPtr<engine::Node> contentNode_;
};
