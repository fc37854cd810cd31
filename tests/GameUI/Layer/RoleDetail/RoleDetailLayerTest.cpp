// The profile screen read from the package on the sample save: each value it shows, the VIP
// digits (none for the variants without VIP levels), the rename through the text-entry dialog
// and the guarded back.
#include "GameUI/Layer/RoleDetail/RoleDetailLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Dao/DictionaryDao.h"
#include "Dao/PVPDao.h"
#include "Dao/RankDao.h"
#include "Dao/VipDao.h"
#include "GameUI/Layer/Setting/ExchangeDialog.h"
#include "Model/Data/Rank.h"
#include "Service/Game/PlayerService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/base/FileUtils.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kEnglish = 0;

// The tests write values to the save first, then call openProfile and compare what the labels
// show; text and value are the two ways to reach a label.
class RoleDetailLayerTest : public engine_testing::ScreenFileFixture {
 protected:
  // The language is pinned because a test below compares a label with the literal text "Chapter
  // 1-1".
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // Pushes the profile as a scene of its own, so the scene count goes up by one, and runs a frame.
  // A failed creation is recorded here and null is returned, so callers assert the result before
  // using it.
  RoleDetailLayer* openProfile() {
    RoleDetailLayer* profile = RoleDetailLayer::createInstance();
    EXPECT_NE(profile, nullptr);
    if (profile)
      SceneManager::getInstance()->pushScene(profile);
    frame();
    return profile;
  }
  // A missing node and a node that is no label both give "(no label)", so the comparison fails
  // with a readable text instead of a crash.
  static std::string text(RoleDetailLayer* profile, const char* member) {
    auto* label = dynamic_cast<engine::Label*>(profile->getNodeFromMap(member));
    return label ? label->getString() : std::string("(no label)");
  }
  // For labels without a member name of their own: the holder is found by name and the label by
  // its tag under it. In plotNode, tag 1 is the stage and tag 2 the percentage.
  static std::string value(RoleDetailLayer* profile, const char* node, int tag) {
    engine::Node* holder = profile->getNodeFromMap(node);
    auto* label = holder ? dynamic_cast<engine::Label*>(holder->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : std::string("(no label)");
  }
  // ASSERT_TRUE needs a void function and leaves only this helper: after a failed write the test
  // is marked failed but its body goes on.
  static void save(const std::string& value, const char* key) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }
  static void save(int value, const char* key) {
    ASSERT_TRUE(DictionaryDao::getInstance()->setValue(value, key, true));
  }
};

TEST_F(RoleDetailLayerTest, ShowsEachValueOfTheSave) {
  // The values are written before the screen opens, so the test does not depend on an open screen
  // refreshing itself.
  save("Warden", "myName");
  save(7, "max_last_win");
  ASSERT_TRUE(RankDao::getInstance()->addEndLessScore(420));
  RoleDetailLayer* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(text(profile, "nameLabel"), "Warden");
  // The digits can be null, as the variant test at the end of the file shows, so the pointer is
  // asserted before its text is read.
  ASSERT_NE(profile->getVipDigits(), nullptr);
  // The expected level comes from the DAO, not from a literal, so the check holds whatever VIP
  // level the sample save has.
  EXPECT_EQ(profile->getVipDigits()->getString(),
            std::to_string(VipDao::getInstance()->findMyVipLevel()));
  EXPECT_EQ(text(profile, "powerLabel"),
            std::to_string(PlayerService::getInstance()->getPower(false)));
  EXPECT_EQ(value(profile, "plotNode", 1), "Chapter 1-1") << "a new save's first stage";
  EXPECT_EQ(value(profile, "plotNode", 2), "0%") << "no stage won with full stars";
  Rank* mine = RankDao::getInstance()->findMyRankInfo();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(value(profile, "endlessNode", 1), std::to_string(mine->getEndlessNum()));
  EXPECT_EQ(value(profile, "endlessNode", 2), "420");
  EXPECT_EQ(value(profile, "pvpNode", 1), std::to_string(PVPDao::getInstance()->getMyPVPRank()));
  EXPECT_EQ(value(profile, "pvpNode", 2), "7");
}

TEST_F(RoleDetailLayerTest, AVipChangeRedrawsTheDigits) {
  RoleDetailLayer* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  ASSERT_NE(profile->getVipDigits(), nullptr);
  // The level itself does not change in this test. Blanking the digits first makes sure that the
  // old text cannot pass for a redraw.
  profile->getVipDigits()->setString("");
  // No frame runs between the post and the check, so the redraw has to happen while the
  // notification is delivered.
  engine::NotificationCenter::getInstance()->postNotification("update_vip_level");
  EXPECT_EQ(profile->getVipDigits()->getString(),
            std::to_string(VipDao::getInstance()->findMyVipLevel()));
}

TEST_F(RoleDetailLayerTest, ARenameShowsAtOnceAndReadsBackAsTyped) {
  save("Warden", "myName");
  RoleDetailLayer* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  profile->onChange(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  frame();
  ExchangeDialog* dialog = nullptr;
  // The dialog is looked for among the direct children of the running scene, because onChange
  // hands back no pointer to it.
  for (engine::Node* child : director->getRunningScene()->getChildren()) {
    if (auto* found = dynamic_cast<ExchangeDialog*>(child))
      dialog = found;
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getDialogType(), EM_EXCHANGEDIALOG_RENAME);
  // The apostrophe is deliberate: it would end a quoted SQL string early, so reading the name back
  // whole shows that it was stored as plain data.
  dialog->setString("O'Neil");
  dialog->onDetermine(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
  // Checked without another frame: the label has to follow the confirmation directly.
  EXPECT_EQ(text(profile, "nameLabel"), "O'Neil");
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue("myName"), "O'Neil");
}

TEST_F(RoleDetailLayerTest, TwoQuickBacksPopTheScreenOnce) {
  // Taken before the push, as the number to return to: the push makes it before + 1, and a second
  // pop would take it below before.
  const std::size_t before = director->getSceneCount();
  RoleDetailLayer* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(director->getSceneCount(), before + 1);
  // Keeps the layer alive for the second backCallback, whatever the first one lets go of.
  engine::RefPtr<RoleDetailLayer> kept(profile);
  profile->backCallback();
  profile->backCallback();
  frame();
  EXPECT_EQ(director->getSceneCount(), before);
}

// The variants without VIP levels: "code_type" is read once a process, so each value is a test
// of its own.
class RoleDetailVariantTest : public RoleDetailLayerTest,
                              public ::testing::WithParamInterface<int> {};

TEST_P(RoleDetailVariantTest, HasNoVipDigitsAndIgnoresAVipChange) {
  // The file has to be in place before the screen opens. For the parameter 3 it holds the single
  // line code_type=3.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
      "code_type=" + std::to_string(GetParam()) + "\n",
      testing_support::writableDir() + "property.properties"));
  RoleDetailLayer* profile = openProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->getVipDigits(), nullptr);
  engine::Node* vipNode = profile->getNodeFromMap("vipNode");
  ASSERT_NE(vipNode, nullptr);
  engine::NotificationCenter::getInstance()->postNotification("update_vip_level");
  // Counted after the notification, so it covers both the opening of the screen and the handling
  // of the change: neither may add digits to the node.
  EXPECT_EQ(vipNode->getChildrenCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(CodeTypes, RoleDetailVariantTest, ::testing::Values(3, 6));

}  // namespace
