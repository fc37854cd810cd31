// The lobby, the hub screen every other screen is reached from, read from "HomePageLayer.ccbi"
// (root class "HomePageLayer"): its background, title and area buttons as the file draws them,
// and the flag that its first entry opens one dialog by itself.
//
// Owned through reference counting (autoreleased by `create` and `createInstance`; its scene
// retains it). GL thread only.
#pragma once

#include "GameUI/Layer/CCBLayer.h"
#include "engine/scene/Node.h"

class MainLayer : public CCBLayer {
 public:
  static constexpr const char* kFileName = "HomePageLayer.ccbi";
  static constexpr const char* kClassName = "HomePageLayer";
  static constexpr const char* kName = "MainLayer";

  CREATE_FUNC(MainLayer)
  // A new lobby read from its screen file; null (logged) when the file cannot be read.
  static MainLayer* createInstance();

  // The screen layer's set-up; the lobby is named after its class.
  bool init() override;
  void onEnter() override;

  virtual bool getIsShowGift() const { return isShowGift_; }
  virtual void setIsShowGift(bool show) { isShowGift_ = show; }

 protected:
  MainLayer() = default;

 private:
  bool isShowGift_ = false;
};
