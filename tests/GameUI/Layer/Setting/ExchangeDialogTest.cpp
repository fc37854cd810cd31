// The one-field entry dialog read from the package: the hint and limits of each kind, the name
// check and the rename, the texts handed to the mail screen, and the redeem code's reply as the
// request layer delivers it.
#include "GameUI/Layer/Setting/ExchangeDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "GameUI/Layer/Tips/GetDialog.h"
#include "GameUI/Layer/Tips/PopUpDialog.h"
#include "Service/Language/LanguageService.h"
#include "Service/Net/CommandService.h"
#include "engine/events/EventCustom.h"
#include "engine/events/NotificationCenter.h"
#include "engine/screenfile/ScreenFileFixture.h"
#include "support/RecordingTransport.h"

namespace {

using EventType = engine::Control::EventType;
constexpr int kEnglish = 2;
// A goods id: the same 3 appears in the cheat texts, in the pack rows and in the records of the
// replies below.
constexpr int kGrenade = 3;
constexpr int kBloodBag = 4;

class ExchangeDialogTest : public engine_testing::ScreenFileFixture {
 protected:
  void SetUp() override {
    ScreenFileFixture::SetUp();
    LanguageService::getInstance()->setLanguage(kEnglish);
  }
  // Creates the dialog for one kind, shows it and runs a frame. A null result is recorded as a
  // failure and still returned, so callers assert it.
  ExchangeDialog* open(EM_EXCHANGEDIALOG_TYPE kind) {
    ExchangeDialog* dialog = ExchangeDialog::createInstance(kind);
    EXPECT_NE(dialog, nullptr);
    if (dialog)
      show(dialog);
    frame();
    return dialog;
  }
  // Goes through the edit box's keyboard session instead of setting the text, so the length limit
  // and the digits-only filter apply as they do for a player.
  static void type(ExchangeDialog* dialog, const std::string& text) {
    dialog->getEditBox()->openKeyboard();
    dialog->getEditBox()->insertText(text);
    dialog->getEditBox()->closeKeyboard();
  }
  static void confirm(ExchangeDialog* dialog) {
    dialog->onDetermine(nullptr, EventType::TOUCH_UP_INSIDE);
  }
  static std::string text(const char* key) {
    return LanguageService::getInstance()->getInternationString(key);
  }
};

TEST_F(ExchangeDialogTest, EachKindHasItsHintAndLimits) {
  // The hints are looked up when the test body runs, after SetUp has chosen the language, so they
  // match what the dialog shows.
  const struct {
    EM_EXCHANGEDIALOG_TYPE kind;
    std::string hint;
    int maxLength;
    bool digitsOnly;
  } cases[] = {{EM_EXCHANGEDIALOG_CDKEY, "CD-KEY", 13, false},
               {EM_EXCHANGEDIALOG_RENAME, text("rename"), 7, false},
               {EM_EXCHANGEDIALOG_CONTACT, text("ADVICECONTACT"), 12, true},
               {EM_EXCHANGEDIALOG_COMPLAINT, text("ADVICECONTENT"), 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_NE(c.hint, "rename");  // the package has the texts
    ExchangeDialog* dialog = open(c.kind);
    ASSERT_NE(dialog, nullptr);
    engine::EditBox* box = dialog->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPlaceHolder(), c.hint);
    EXPECT_EQ(box->getMaxLength(), c.maxLength);
    // Compares two bools, so it works both ways: the contact entry must be numeric and the other
    // three must not be.
    EXPECT_EQ(box->getInputMode() == engine::EditBox::InputMode::NUMERIC, c.digitsOnly);
  }
}

TEST_F(ExchangeDialogTest, TheCheatLiftsOnlyTheCodeAndNameLimitsAndExistsOnlyInDeveloperBuilds) {
  // A maximum length of 0 stands for no limit. With the cheat on, the code drops from 13 to 0 and
  // the name from 7 to 0, while contact and complaint keep their 12 and 100.
  EXPECT_EQ(ExchangeDialog::entryFor(EM_EXCHANGEDIALOG_CDKEY, true).maxLength, 0);
  EXPECT_EQ(ExchangeDialog::entryFor(EM_EXCHANGEDIALOG_RENAME, true).maxLength, 0);
  EXPECT_EQ(ExchangeDialog::entryFor(EM_EXCHANGEDIALOG_CONTACT, true).maxLength, 12);
  EXPECT_EQ(ExchangeDialog::entryFor(EM_EXCHANGEDIALOG_COMPLAINT, true).maxLength, 100);
  EXPECT_FALSE(ExchangeDialog::cheatEnabled()) << "the package says debug_cheat=0";
#ifdef NDEBUG
  // The same text is granted in a developer build, so the refusal here comes from the build and
  // not from the wording.
  EXPECT_FALSE(ExchangeDialog::applyGoodsCheat("Add 3,5"));
  EXPECT_EQ(GoodsDao::getInstance()->getPlayerPropsNumById(kGrenade), 0);
#endif
}

#ifndef NDEBUG
TEST_F(ExchangeDialogTest, TheCheatGrantsOnlyAPositiveCountOfACataloguedGoods) {
  GoodsDao* goods = GoodsDao::getInstance();
  const int before = goods->getPlayerPropsNumById(kGrenade);
  // The form is "Add id,count", so "Add 3,5" gives five of goods 3. The others fail in one point
  // each: a count of zero, a negative count, an id the catalogue lacks, no count, no "Add" and an
  // id that is no number.
  const struct {
    const char* text;
    bool granted;
  } cases[] = {{"Add 3,5", true}, {"Add 3,0", false}, {"Add 3,-5", false}, {"Add 9999,5", false},
               {"Add 3", false},  {"3,5", false},     {"Add x,5", false}};
  // A running total, checked after each case: it becomes before + 5 with the first one and must
  // stay there, so a refused text that still changed the stock would show.
  int expected = before;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExchangeDialog::applyGoodsCheat(c.text), c.granted);
    expected += c.granted ? 5 : 0;
    EXPECT_EQ(goods->getPlayerPropsNumById(kGrenade), expected);
  }
}
#endif

TEST_F(ExchangeDialogTest, ANameTakesSevenCharactersOfAnyWidth) {
  ExchangeDialog* dialog = open(EM_EXCHANGEDIALOG_RENAME);
  ASSERT_NE(dialog, nullptr);
  // Eight characters are typed and the last is cut. Each takes three bytes in UTF-8, so the seven
  // that remain are 21 bytes: the limit counts characters, not bytes.
  type(dialog, "勇者之名七个字八");
  EXPECT_EQ(dialog->getEditBox()->getText(), "勇者之名七个字");
  EXPECT_TRUE(ExchangeDialog::checkName(dialog->getEditBox()->getText()));
}

TEST_F(ExchangeDialogTest, CheckNameRefusesEmptySpacedFilteredAndTakenNames) {
  // Puts a player called Rival into the ranking, which makes that name a taken one for the check
  // below.
  ASSERT_TRUE(DataBaseService::getInstance()->execSql("INSERT INTO Rank (name) VALUES ('Rival')",
                                                      {}, false, true));
  // Space, line feed and carriage return are refused even inside a name, while an apostrophe is
  // accepted and must not disturb the search for taken names.
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {{"", false},      {"a b", false},   {"a\nb", false}, {"a\rb", false},
               {"admin", false}, {"Rival", false}, {"Hero", true},  {"O'Neil", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ExchangeDialog::checkName(c.name), c.accepted) << c.name;
  }
}

TEST_F(ExchangeDialogTest, AnAcceptedNameIsSavedAsTypedAndAnnouncedAndTheDialogCloses) {
  economy_test::NoticeRecorder notices({"update_name"});
  ExchangeDialog* dialog = open(EM_EXCHANGEDIALOG_RENAME);
  ASSERT_NE(dialog, nullptr);
  type(dialog, "O'Neil");
  confirm(dialog);
  // Reads the row with a query of its own instead of asking the DAO, so it sees what was really
  // written. The name must be there with its single apostrophe, not in an escaped form.
  EXPECT_EQ(economy_test::saveText("SELECT value FROM NavicatDictionary WHERE \"key\" = 'myName'"),
            "O'Neil");
  // The whole list is compared, so a second announcement of the same rename would fail as well.
  EXPECT_EQ(notices.seen(), (std::vector<std::string>{"update_name"}));
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ExchangeDialogTest, ARefusedNameKeepsTheDialogAndSavesNothing) {
  economy_test::NoticeRecorder notices({"update_name"});
  // The name in the save is read first and compared afterwards, so the test does not need to know
  // what the sample save holds.
  const std::string before = DictionaryDao::getInstance()->findStringValue("myName");
  ExchangeDialog* dialog = open(EM_EXCHANGEDIALOG_RENAME);
  ASSERT_NE(dialog, nullptr);
  type(dialog, "a b");
  confirm(dialog);
  EXPECT_EQ(DictionaryDao::getInstance()->findStringValue("myName"), before);
  EXPECT_TRUE(notices.seen().empty());
  EXPECT_NE(dialog->getParent(), nullptr);
}

TEST_F(ExchangeDialogTest, ContactAndComplaintHandTheirTextOverTheEmptyTextIncluded) {
  // For the contact, "13800+ab42" loses its plus sign and letters and arrives as "1380042". An
  // empty text is a valid entry for both kinds: it is handed over as "" and not held back.
  const struct {
    EM_EXCHANGEDIALOG_TYPE kind;
    const char* notification;
    const char* typed;
    const char* handed;
  } cases[] = {{EM_EXCHANGEDIALOG_CONTACT, "update_qq_number", "13800+ab42", "1380042"},
               {EM_EXCHANGEDIALOG_CONTACT, "update_qq_number", "", ""},
               {EM_EXCHANGEDIALOG_COMPLAINT, "update_complaint", "The boss is too hard!",
                "The boss is too hard!"},
               {EM_EXCHANGEDIALOG_COMPLAINT, "update_complaint", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> handed;
    // The observer is only a key to register and remove the callback by; the reference keeps it
    // alive until the removal.
    engine::RefPtr<engine::Node> observer = engine::Node::create();
    engine::NotificationCenter::getInstance()->addObserver(
        observer.get(),
        [&handed, &c](engine::Ref* object) {
          auto* event = dynamic_cast<engine::EventCustom*>(object);
          ASSERT_NE(event, nullptr);
          EXPECT_EQ(event->getEventName(), c.notification);
          // The event carries a pointer to the string. It is copied here, during delivery, so that
          // nothing depends on the string afterwards.
          handed.push_back(*static_cast<std::string*>(event->getUserData()));
        },
        c.notification, nullptr);
    ExchangeDialog* dialog = open(c.kind);
    ASSERT_NE(dialog, nullptr);
    type(dialog, c.typed);
    confirm(dialog);
    // The callback refers to handed and c, which end with this round of the loop, so it has to be
    // removed before then.
    engine::NotificationCenter::getInstance()->removeAllObservers(observer.get());
    // Exactly one entry is expected, so an empty text counts as handed over only if the
    // notification really came.
    EXPECT_EQ(handed, (std::vector<std::string>{c.handed}));
    EXPECT_EQ(dialog->getParent(), nullptr);
  }
}

// The redeem code: the dialog's request and the replies the request layer delivers.
class RedeemTest : public ExchangeDialogTest {
 protected:
  void SetUp() override {
    ExchangeDialogTest::SetUp();
    // Offer 9901 holds pack 9901: 10 grenades, 5 grenades and 2 blood bags; offer 9902 names
    // no pack; offer 9903 a pack with an item row that does not exist.
    economy_test::runConfig(
        "INSERT OR REPLACE INTO TriggerGiftBagInfo (id, gift_id) VALUES (9901, 9901), (9902, "
        "9999), "
        "(9903, 9903)");
    // Pack 9901 has a 0 in its second slot, between item rows 9901 and 9902: an empty slot must be
    // skipped without ending the pack. Pack 9903 pairs a good row with the missing row 9999.
    economy_test::runConfig(
        "INSERT OR REPLACE INTO GiftBagInfo (id, item1, item2, item3, item4, item5, item6, item7) "
        "VALUES "
        "(9901, 9901, 0, 9902, 9903, 0, 0, 0), (9903, 9901, 9999, 0, 0, 0, 0, 0)");
    economy_test::runConfig(
        "INSERT OR REPLACE INTO GiftBagItemsInfo (id, item_id, number) VALUES (9901, 3, 10), "
        "(9902, 3, 5), "
        "(9903, 4, 2)");
    // Done last, so that calls recorded during the set-up are not counted as those of a test.
    economy_test::clearHostCalls();
  }
  void request(const std::string& code) {
    ExchangeDialog* dialog = open(EM_EXCHANGEDIALOG_CDKEY);
    ASSERT_NE(dialog, nullptr);
    type(dialog, code);
    confirm(dialog);
    // Remembered because the tests look at the dialog, or close it, after the request has gone
    // out.
    dialog_ = dialog;
  }
  // Wraps the records in a reply to checkCDkey, queues it and runs the queue at once. An empty
  // string gives a reply whose list has no records.
  static void deliver(const std::string& records) {
    CommandService* service = CommandService::getInstance();
    service->addexecuteCommand(R"({"responseMsg":{"command":"checkCDkey","data":{"value":[)" +
                               records + "]}}}");
    service->executeCommand(0);
  }
  // Builds one record, which has four numbered slots; missing ones are filled with id 0 and count
  // 0. For key(0, {{3, 2}}) the record has giftId 0, itemId1 3 and itemCount1 2, and zeros in
  // slots 2 to 4.
  static std::string key(int giftId, std::vector<std::pair<int, int>> items) {
    items.resize(4, {0, 0});
    std::string json = R"({"giftId":)" + std::to_string(giftId);
    for (int slot = 0; slot < 4; ++slot) {
      const std::string n = std::to_string(slot + 1);
      json += R"(,"itemId)" + n + R"(":)" + std::to_string(items[slot].first) + R"(,"itemCount)" +
              n + R"(":)" + std::to_string(items[slot].second);
    }
    return json + "}";
  }
  // The goods of the dialogs that show received goods, in order.
  std::vector<GetDialog::Goods> shownGoods() const {
    // One entry for each dialog found, so goods shown twice give two entries and fail the
    // comparison with a single one.
    std::vector<GetDialog::Goods> shown;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* got = dynamic_cast<GetDialog*>(child))
        shown.push_back(got->getGoods());
    }
    return shown;
  }
  static int count(int goodsId) { return GoodsDao::getInstance()->getPlayerPropsNumById(goodsId); }
  static int redeemEvents() {
    int events = 0;
    for (const std::string& call : economy_test::analytics())
      events += call.find("840000") != std::string::npos ? 1 : 0;
    return events;
  }

  testing_support::RecordingTransport transport;
  ExchangeDialog* dialog_ = nullptr;
};

TEST_F(RedeemTest, TheCodeGoesOutAsTheRequestAndTheDialogStays) {
  request("GW-2026");
  // The whole list is compared: one confirmation sends one request, with the code as typed.
  EXPECT_EQ(transport.sent(),
            (std::vector<std::string>{R"(checkCDkey.action#{"value":"GW-2026"})"}));
  EXPECT_NE(dialog_->getParent(), nullptr);
  deliver(key(0, {}));  // ends the pending request
}

// A reply counts only while a request is pending, and only the first one does. One bad record
// spoils the whole reply: with {4, 1} before {3, -2}, the blood bag is not granted either. The
// redeem event is separate from the grant: a gift id that leads to no goods is still reported,
// together with the error text, while an empty list gives neither.
TEST_F(RedeemTest, RepliesGrantWholeOrNothing) {
  // Counts of the same goods are added up in the order they first appear. Pack 9901 gives 10 + 5 =
  // 15 grenades and 2 blood bags, shown as {3, 15}, {4, 2}; the plain items {3, 2}, {4, 1}, {3, 3}
  // give {3, 5}, {4, 1}.
  const struct {
    const char* name;
    bool ask;           // the dialog sent the code first
    std::string reply;  // the records of the reply ("" none)
    int replies;        // how many times the reply arrives
    bool closeFirst;    // the dialog is closed before the reply
    // Pairs of goods id and count. An empty list means that no dialog of received goods may open
    // at all.
    GetDialog::Goods shown;
    int grenades;           // granted
    int bloodBags;          // granted
    std::string analytics;  // the redeem event's texts, "" for none
    bool error;             // "CDKEYERROR" shown
  } cases[] = {
      {"a gift pack",
       true,
       key(9901, {}),
       1,
       false,
       {{3, 15}, {4, 2}},
       15,
       2,
       "cdkey_giftId,9901",
       false},
      {"plain items",
       true,
       key(0, {{3, 2}, {4, 1}, {3, 3}}),
       1,
       false,
       {{3, 5}, {4, 1}},
       5,
       1,
       "cdkey_giftId,0",
       false},
      {"no goods", true, key(0, {}), 1, false, {}, 0, 0, "", true},
      {"a gift naming no pack", true, key(9902, {}), 1, false, {}, 0, 0, "cdkey_giftId,9902", true},
      {"a pack with a missing item",
       true,
       key(9903, {}),
       1,
       false,
       {},
       0,
       0,
       "cdkey_giftId,9903",
       true},
      {"an empty list", true, "", 1, false, {}, 0, 0, "", false},
      {"an unasked reply", false, key(0, {{3, 2}}), 1, false, {}, 0, 0, "", false},
      {"a second reply", true, key(0, {{3, 2}}), 2, false, {{3, 2}}, 2, 0, "cdkey_giftId,0", false},
      {"a negative count", true, key(0, {{4, 1}, {3, -2}}), 1, false, {}, 0, 0, "", true},
      {"an unknown goods", true, key(0, {{4, 1}, {9999, 2}}), 1, false, {}, 0, 0, "", true},
      {"after the dialog closed",
       true,
       key(0, {{3, 4}}),
       1,
       true,
       {{3, 4}},
       4,
       0,
       "cdkey_giftId,0",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one save and the grants add up, so each case is measured from the counts it
    // starts with.
    const int grenades = count(kGrenade);
    const int bloodBags = count(kBloodBag);
    // The toast is shared between the cases, so its text is blanked; an error left by an earlier
    // case would otherwise pass for one of this case.
    if (PopUpDialog* toast = PopUpDialog::getInstance())
      toast->showMessage("");
    // Takes away the dialogs of the case before, which shownGoods would otherwise find again.
    scene->removeAllChildren();
    frame();
    economy_test::clearHostCalls();
    if (c.ask)
      request("CODE");
    // The frame after closing lets the dialog go before the reply comes: the grant has to work
    // without the dialog that asked for it.
    if (c.closeFirst && dialog_) {
      dialog_->onCancel(nullptr, EventType::TOUCH_UP_INSIDE);
      frame();
    }
    for (int i = 0; i < c.replies; ++i) deliver(c.reply);
    frame();
    // Holds for each case, refused replies included. A request left pending would also make the
    // unasked reply of a later case look like an asked one.
    EXPECT_EQ(CommandService::getInstance()->getPending("checkCDkey"), nullptr);
    const std::vector<GetDialog::Goods> shown = shownGoods();
    // The two branches are needed because no dialog at all is an empty vector, while {c.shown}
    // would be a vector with one empty list in it.
    if (c.shown.empty())
      EXPECT_TRUE(shown.empty());
    else
      EXPECT_EQ(shown, (std::vector<GetDialog::Goods>{c.shown}));
    EXPECT_EQ(count(kGrenade) - grenades, c.grenades);
    EXPECT_EQ(count(kBloodBag) - bloodBags, c.bloodBags);
    EXPECT_EQ(redeemEvents(), c.analytics.empty() ? 0 : 1);
    if (!c.analytics.empty()) {
      // The event text ends in two commas after the gift id, so pack 9901 is reported as
      // "cdkey_giftId,9901,,".
      EXPECT_TRUE(economy_test::analyticsReceived("onEventNew 840000 \"" + c.analytics + ",,\""))
          << testing::PrintToString(economy_test::analytics());
    }
    // There may be no toast yet, which counts as no error. The text is compared in the language
    // set by SetUp.
    const bool error =
        PopUpDialog::getInstance() && PopUpDialog::getInstance()->getText() == text("CDKEYERROR");
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
