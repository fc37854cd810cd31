// The mall's running scene on the sample package for the gift-pack tests, with the layout
// switches a test sets (`setSwitch`), the carousel opened as the screens open it, and the pages
// and analytics it shows read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameUI/Layer/GiftPackage/GiftPackageDialog.h"
#include "GameUI/Layer/GiftPackage/OnePackage.h"
#include "GameUI/Layer/GiftPackage/ValuePackage.h"
#include "GameUI/Layer/Shop/ShopFixture.h"
#include "Model/Config/TriggerGiftBagInfo.h"
#include "Util/SceneManager.h"
#include "engine/base/RefPtr.h"

namespace gift_test {

constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;

class GiftPackFixture : public shop_test::ShopFixture {
 protected:
  void TearDown() override {
    carousel_.reset();
    ShopFixture::TearDown();
  }

  static void setSwitch(int id, int value) {
    economy_test::runConfig("UPDATE SwitchsInfo SET switchs = '" + std::to_string(value) +
                            "' WHERE id = " + std::to_string(id));
  }
  // The full carousel of the lobby's gift button, on the scene and entered.
  GiftPackageDialog* openAll(int eventId = 100102) {
    carousel_ = GiftPackageDialog::createInstance();
    EXPECT_NE(carousel_, nullptr);
    if (!carousel_)
      return nullptr;
    carousel_->setEventId(eventId);
    carousel_->initPackage();
    addCarousel();
    return carousel_.get();
  }
  // The carousel of one offer, as `UiService::showGiftBag` opens it.
  GiftPackageDialog* openOne(int packType, int second, int eventId = 0) {
    carousel_ = GiftPackageDialog::createInstance();
    EXPECT_NE(carousel_, nullptr);
    if (!carousel_)
      return nullptr;
    carousel_->setEventId(eventId);
    carousel_->initPackage(packType, second);
    addCarousel();
    return carousel_.get();
  }
  void addCarousel() {
    SceneManager::getInstance()->addNodeToScene(GiftPackageDialog::kOverlayName, carousel_.get(),
                                                engine::Vec2(0, 0));
    frame();
  }
  // The pack types of the pages, in page order.
  std::vector<int> pageTypes() const {
    std::vector<int> types;
    for (engine::Node* node : carousel_->getPageControl()->getPage())
      types.push_back(static_cast<PackageBase*>(node)->getPackageType());
    return types;
  }
  PackageBase* page(int index) const {
    return static_cast<PackageBase*>(carousel_->getPageControl()->getPageByIndex(index));
  }
  // The first overlay of that class on the running scene, or null.
  template <typename T>
  T* overlay() const {
    for (engine::Node* child : director->getRunningScene()->getChildren()) {
      if (auto* found = dynamic_cast<T*>(child))
        return found;
    }
    return nullptr;
  }
  bool carouselShown() const { return carousel_ && carousel_->getParent() != nullptr; }
  // The analytics calls of an event so far ("onEventNew <event> giftBagId,<id>,,").
  static int reportsOf(int event, int giftId) {
    const std::string call =
        "onEventNew " + std::to_string(event) + " \"giftBagId," + std::to_string(giftId) + ",,\"";
    int count = 0;
    for (const std::string& seen : economy_test::analytics()) count += seen == call ? 1 : 0;
    return count;
  }

  engine::RefPtr<GiftPackageDialog> carousel_;
};

}  // namespace gift_test
