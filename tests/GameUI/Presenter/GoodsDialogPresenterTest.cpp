// The goods presenter opens the goods-received dialog with the one pair it is given, and the
// reveal of a weapon or a wingman, shown on its display node, as the "GetWeaponsDialog"
// overlay at the origin of the running scene.
#include "GameUI/Presenter/GoodsDialogPresenter.h"

#include <gtest/gtest.h>

#include <map>

#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/GetWeaponsDialog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kRevealZOrder = 90;
constexpr int kWeaponRevealTag = 101;

class GoodsDialogPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = engine::Scene::create();
    scene->retain();
    engine::Director::getInstance()->runWithScene(scene);
  }
  void TearDown() override {
    scene->release();
    engine::AutoreleasePool::getInstance()->clear();
  }

  // The only child of the scene as a T; null when the scene holds something else.
  template <typename T>
  T* onlyChild() const {
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    return scene->getChildrenCount() == 1 ? dynamic_cast<T*>(scene->getChildren().front())
                                          : nullptr;
  }

  GoodsDialogPresenter* presenter = GoodsDialogPresenter::getInstance();
  engine::Scene* scene = nullptr;
};

TEST_F(GoodsDialogPresenterTest, GoodsOpenTheGoodsDialogWithTheirPair) {
  presenter->presentGoods(501, 3);
  GetDialog* dialog = onlyChild<GetDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getGoods(), (std::map<int, int>{{501, 3}}));
}

TEST_F(GoodsDialogPresenterTest, RevealsLieAtTheOriginAsTheRevealOverlay) {
  struct Case {
    const char* what;
    void (*present)(GoodsDialogPresenter*);
    const char* weaponShown;  // the reveal armature's name; "" when none
  };
  const Case cases[] = {
      {"a gun", [](GoodsDialogPresenter* p) { p->presentWeapon(110, 2); }, "wuqi_qiang_110_1"},
      {"a knife", [](GoodsDialogPresenter* p) { p->presentWeapon(211, 3); }, "wuqi_jinzhan_211"},
      {"a wingman", [](GoodsDialogPresenter* p) { p->presentWingman(301); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.present(presenter);
    GetWeaponsDialog* reveal = onlyChild<GetWeaponsDialog>();
    ASSERT_NE(reveal, nullptr);
    ASSERT_NE(reveal->getGunNode(), nullptr);
    EXPECT_EQ(reveal->getGunNode()->getChildrenCount(), 1u);
    engine::Node* weapon = reveal->getGunNode()->getChildByTag(kWeaponRevealTag);
    EXPECT_EQ(weapon ? weapon->getName() : "", c.weaponShown);
    EXPECT_EQ(reveal->getLocalZOrder(), kRevealZOrder);
    EXPECT_EQ(reveal->getPosition(), engine::Vec2(0, 0));
    reveal->removeFromParent();
  }
}

}  // namespace
