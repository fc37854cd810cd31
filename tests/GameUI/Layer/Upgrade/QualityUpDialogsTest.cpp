// The quality-up dialogs on the sample package: the button only for an item with a next
// quality, what a press shows when short of diamonds, souls or debris, the step's notification
// and message, the links of the skin dialog and their callbacks once the dialog is gone.
//
// Sample items: skin family 1110 (1110 -> 1111 for 200 diamonds and 10 souls 1191), wingman 301
// -> 302 (20 debris, 100 diamonds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/WingmanDao.h"
#include "GameUI/Layer/Shop/MallDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "GameUI/Layer/Upgrade/SkinQualityUpDialog.h"
#include "GameUI/Layer/Upgrade/WingmanQualityUpDialog.h"
#include "Model/Config/UserSkinInfo.h"
#include "Service/Game/PlayerService.h"
#include "Service/Game/UserSkinService.h"
#include "Service/Language/LanguageService.h"
#include "Util/SceneManager.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/SavedState.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::setDiamonds;

constexpr int kEnglish = 2;
constexpr auto kUp = engine::Control::EventType::TOUCH_UP_INSIDE;
constexpr int kSouls = 1191;
// Goods id of the debris that raising wingman 301 uses up; kSouls is the same for skin 1110.
constexpr int kDebris = 7;

std::string text(const std::string& key) {
  return LanguageService::getInstance()->getInternationString(key);
}

class QualityUpDialogsTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }

  // setPlayerProps takes a difference, not a total, so the count held is subtracted first: 9 held
  // and 100 wanted passes 91. The result is dropped, so a failed write would show only in the
  // checks that follow.
  static void setGoods(int goodsId, int count) {
    GoodsDao* goods = GoodsDao::getInstance();
    static_cast<void>(
        goods->setPlayerProps(goodsId, count - goods->getPlayerPropsNumById(goodsId), true));
  }
  static UserSkin* skin(int id) { return UserSkinService::getInstance()->getUserSkinState(id); }
  static std::string toast() {
    PopUpDialog* dialog = PopUpDialog::getInstance();
    return dialog ? dialog->getText() : "";
  }
  // Blanks the last message so that a text left by the opening or an earlier case can't pass for
  // the answer to the next press. With no toast dialog there is nothing to blank, and toast()
  // gives "" as well.
  static void clearToast() {
    if (PopUpDialog* dialog = PopUpDialog::getInstance())
      dialog->showMessage("");
  }
  // Finds an open mall by its overlay name and gives null when there is none, so it can check that
  // a press opened nothing.
  static MallDialog* mall() {
    return dynamic_cast<MallDialog*>(
        SceneManager::overlayScene()->getChildByName(MallDialog::kOverlayName));
  }
  // Puts the dialog on the scene and runs two frames before it is used. A null dialog is reported
  // with EXPECT, as ASSERT can't be used in a function that returns a value; callers therefore
  // assert on the result themselves.
  template <typename Dialog>
  Dialog* shown(Dialog* dialog) {
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frames(2);
    return dialog;
  }
  static bool buttonShown(engine::ControlButton* button) { return button && button->isVisible(); }

  // Records the skin_update posts; it is emptied before each press, so seen() then holds only what
  // that press posted.
  economy_test::NoticeRecorder notices{{"skin_update"}};
};

// One press on the skin dialog: the stock it starts from, then what must follow. `raised` settles
// several checks at once: the skin's new id, the diamonds spent, the notification and the closed
// dialog.
struct SkinPressCase {
  const char* what;
  int upQualityId;  // skin 1110's "upQualityId" for the case (1111 in the sample)
  int diamonds, souls;
  bool button;
  const char* message;  // the text key shown, or null for none (the mall's own opening aside)
  bool mallOpened;
  bool raised;
};

TEST_F(QualityUpDialogsTest, TheSkinDialogShowsAndChargesOnlyAStepTheSkinHas) {
  // The short rows miss by one (9 of 10 souls, 199 of 200 diamonds) and the last row holds exactly
  // the price. All rows share one skin, so the raising row must stay last: the others expect the
  // skin still to be 1110.
  const SkinPressCase cases[] = {
      {"a next id of another family", 1120, 5000, 100, false, nullptr, false, false},
      {"the family's next row but upQualityId 0", 0, 5000, 100, false, nullptr, false, false},
      {"souls short", 1111, 5000, 9, true, "skin_souls_short", false, false},
      {"diamonds short", 1111, 199, 100, true, nullptr, true, false},
      {"raised", 1111, 200, 10, true, "RELATEDTIPS1", false, true},
  };
  UserSkinInfo* first = UserSkinService::getInstance()->getSkinInfo(1110);
  for (const SkinPressCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Changes the skin's shared config row in place, before the dialog is built, so opening and
    // press see the same next id. Every case writes its own value, so none inherits the previous
    // one.
    first->setUpQualityId(c.upQualityId);
    setDiamonds(c.diamonds);
    setGoods(kSouls, c.souls);
    // Held here: a step takes the dialog away.
    const engine::RefPtr<SkinQualityUpDialog> dialog(
        shown(SkinQualityUpDialog::createInstance(skin(1110))));
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(buttonShown(dialog->getUpgradeControl()), c.button);
    clearToast();
    notices.clear();
    // The handler is called directly, even where the button is hidden, so the first two rows show
    // that the press itself refuses and not just that the button is missing.
    dialog->onUpgrade(nullptr, kUp);
    frames(1);
    // With the mall open the toast is left unchecked, because the mall's own opening may write
    // one.
    if (!c.mallOpened) {
      EXPECT_EQ(toast(), c.message ? text(c.message) : "");
    }
    EXPECT_EQ(mall() != nullptr, c.mallOpened);
    if (MallDialog* page = mall()) {
      EXPECT_EQ(page->getPage(), MALL_DIAMOND);
      // Takes the mall away, or the next case would find it and fail its check for no mall.
      page->removeFromParent();
    }
    EXPECT_EQ(skin(c.raised ? 1111 : 1110)->getUserSkinId(), c.raised ? 1111 : 1110);
    // A step costs all 200 diamonds held and leaves 0; a refused press leaves the balance as set,
    // 199 in the diamond case.
    EXPECT_EQ(PlayerService::getInstance()->getDiamond(), c.raised ? 0 : c.diamonds);
    EXPECT_EQ(!notices.seen().empty(), c.raised);
    EXPECT_EQ(dialog->getParent() == nullptr, c.raised) << "a step closes the dialog";
    // Refused presses leave the dialog on the scene, so it is removed here before the next case
    // opens its own.
    dialog->removeFromParent();
    frames(1);
  }
}

// `message` holds the finished text rather than a key, since one row expects a literal dictionary
// text and another a translated one.
struct WingmanPressCase {
  const char* what;
  bool owned;
  int diamonds, debris;
  bool button;
  std::string message;
  bool raised;
};

TEST_F(QualityUpDialogsTest, TheWingmanDialogShowsAndChargesOnlyAnOwnedKindsStep) {
  // The unowned row comes first because the wingman, once granted, stays for the later rows. 19
  // debris is one short of the 20 needed, and the last row has exactly 20 debris and 100 diamonds.
  const WingmanPressCase cases[] = {
      {"a kind not owned", false, 5000, 100, false, "", false},
      {"debris short: the dictionary text itself", true, 5000, 19, true,
       "Not enough wingman debris", false},
      {"raised", true, 100, 20, true, text("quality_success"), true},
  };
  WingmanDao* wingmen = WingmanDao::getInstance();
  for (const WingmanPressCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Grants the wingman once, for the first row that needs it; the check on the result makes sure
    // goods 301 really was handed out.
    if (c.owned && !wingmen->findEquieWingman(301)) {
      ASSERT_EQ(GoodsDao::getInstance()->addGoods(301, 1, false).count(301), 1u);
    }
    setDiamonds(c.diamonds);
    setGoods(kDebris, c.debris);
    // The dialog is given the kind's config data, which exists without ownership, so it can be
    // opened for a wingman the player lacks.
    const engine::RefPtr<WingmanQualityUpDialog> dialog(
        shown(WingmanQualityUpDialog::createInstance(wingmen->findWingmanData(301))));
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(buttonShown(dialog->getUpgradeControl()), c.button);
    clearToast();
    dialog->onUpgrade(nullptr, kUp);
    frames(1);
    EXPECT_EQ(toast(), c.message);
    EXPECT_EQ(wingmen->findEquieWingman(302) != nullptr, c.raised);
    EXPECT_EQ(dialog->getParent() == nullptr, c.raised);
    dialog->removeFromParent();
    frames(1);
  }
}

TEST_F(QualityUpDialogsTest, ClosedWingmanDrawsRefuseTheTreasureLinks) {
  // The stored value true is the state in which the treasure links are refused, although the key's
  // name reads the other way round.
  ASSERT_TRUE(DictionaryDao::getInstance()->setValue(0, "isWingmanOpen", true));
  SkinQualityUpDialog* dialog = shown(SkinQualityUpDialog::createInstance(skin(1110)));
  ASSERT_NE(dialog, nullptr);
  for (int run : {2, 3}) {
    SCOPED_TRACE(run);
    // Blanked on each pass, so the second link has to show the refusal itself and can't pass on
    // the text of the first.
    clearToast();
    dialog->clickLink(run);
    EXPECT_EQ(toast(), text("not_open3"));
    EXPECT_FALSE(dialog->isClickGuarded()) << "a refused link leaves the dialog usable";
  }
}

TEST_F(QualityUpDialogsTest, TheMarketLinksCloseDoesNothingOnceTheDialogIsGone) {
  // A plain pointer on purpose: with no reference held by the test, removing the dialog from the
  // scene can free it. It must not be used after that removal.
  SkinQualityUpDialog* dialog = shown(SkinQualityUpDialog::createInstance(skin(1110)));
  ASSERT_NE(dialog, nullptr);
  dialog->clickLink(1);
  MallDialog* market = mall();
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(market->getPage(), MALL_MARKET);
  // Unlike a refused link, a link that opens the market leaves the dialog guarded against further
  // clicks while the market is up.
  EXPECT_TRUE(dialog->isClickGuarded());
  // The dialog goes first; the market's close callback then finds it gone (a callback that
  // reached the dialog would read freed memory, which the sanitizer build reports).
  dialog->removeFromParent();
  frames(2);
  // Closing the market runs the close callback, two frames after the dialog was removed.
  market->removeFromParent();
  frames(2);
  EXPECT_EQ(mall(), nullptr);
}

}  // namespace
