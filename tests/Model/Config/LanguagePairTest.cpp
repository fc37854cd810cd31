// The nine getters that pick one column of a language pair: language 1 reads the first column,
// every other language the second, asked again at every call.
#include "Model/Config/LanguagePair.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Model/Base/ClassFactory.h"
#include "Model/Config/CardInfo.h"
#include "Model/Config/CurrentLanguage.h"
#include "Model/Config/GiftBagInfo.h"
#include "Model/Config/NoticeItemInfo.h"
#include "Model/Config/PayInfo.h"
#include "Model/Config/ShopInfo.h"
#include "Model/Config/VipInfo.h"
#include "Service/Language/LanguageService.h"
#include "engine/base/AutoreleasePool.h"

namespace {

// One row of the getter table. The getter text only labels failures, the table text is the class
// name given to the factory, and read hides the record type and the return type, so one loop can
// run over getters that belong to different classes.
struct Pair {
  const char* getter;
  const char* table;
  const char* firstColumn;
  const char* secondColumn;
  std::function<float(ModelBase*)> read;
};

// Wraps a member getter of any record class and number type into one signature. The downcast is
// unchecked, so the table name in a row of pairs() must name the same class as its getter. The
// float result holds the test values 12 and 34 exactly.
template <typename Record, typename Answer>
std::function<float(ModelBase*)> reader(Answer (Record::*getter)() const) {
  return [getter](ModelBase* record) {
    return static_cast<float>((static_cast<Record*>(record)->*getter)());
  };
}

// The list is built on the first call and shared by the tests after that, hence the const
// reference.
const std::vector<Pair>& pairs() {
  static const std::vector<Pair> all = {
      {"CardInfo::getGainNum", "CardInfo", "GainNumCN", "GainNumEN", reader(&CardInfo::getGainNum)},
      {"ShopInfo::getPrice", "ShopInfo", "priceCN", "priceEN", reader(&ShopInfo::getPrice)},
      {"ShopInfo::getMoreAdd", "ShopInfo", "moreAddCN", "moreAddEN", reader(&ShopInfo::getMoreAdd)},
      {"ShopInfo::getUsenum", "ShopInfo", "usenumCN", "usenumEN", reader(&ShopInfo::getUsenum)},
      {"PayInfo::getPrice", "PayInfo", "priceRmb", "priceDollar", reader(&PayInfo::getPrice)},
      {"GiftBagInfo::getPrice", "GiftBagInfo", "priceRmb", "priceDollar",
       reader(&GiftBagInfo::getPrice)},
      {"GiftBagInfo::getOriginPrice", "GiftBagInfo", "originNumRmb", "originNumDollar",
       reader(&GiftBagInfo::getOriginPrice)},
      {"NoticeItemInfo::getNeedItemNum", "NoticeItemInfo", "needItemNumCN", "needItemNumEN",
       reader(&NoticeItemInfo::getNeedItemNum)},
      {"VipInfo::getNeedNum", "VipInfo", "needCN", "needEN", reader(&VipInfo::getNeedNum)},
  };
  return all;
}

class LanguagePairTest : public ::testing::Test {
 protected:
  // The language lives in a singleton and would carry over into the next test, so it goes back to
  // the initial one. Clearing the pool lets go of what was autoreleased during the test.
  void TearDown() override {
    LanguageService::getInstance()->setLanguage(LanguageService::kInitialLanguage);
    engine::AutoreleasePool::getInstance()->clear();
  }

  // A record of the pair's table whose first column holds 12 and second 34.
  static ModelBase* recordFor(const Pair& pair) {
    // The factory answers a ModelBase for the class name, and both columns are filled through the
    // text setter by property name. A misspelled column in pairs() therefore shows up as a wrong
    // answer from the getter.
    auto* record = ClassFactory::getInstance()->getClassByName<ModelBase>(pair.table);
    record->setPropertyValue(pair.firstColumn, "12");
    record->setPropertyValue(pair.secondColumn, "34");
    return record;
  }
};

TEST_F(LanguagePairTest, LanguageOneReadsTheFirstColumnEveryOtherTheSecond) {
  const struct {
    int language;
    float expected;
  } cases[] = {{1, 12}, {0, 34}, {2, 34}, {5, 34}, {9, 34}};
  for (const Pair& pair : pairs()) {
    // One record serves all five languages, so a getter that fixed its column when the record was
    // made would fail on a later case.
    ModelBase* record = recordFor(pair);
    for (const auto& c : cases) {
      LanguageService::getInstance()->setLanguage(c.language);
      EXPECT_EQ(pair.read(record), c.expected) << pair.getter << " language " << c.language;
    }
  }
}

TEST_F(LanguagePairTest, SwitchingTheLanguageBetweenTwoCallsChangesTheAnswer) {
  for (const Pair& pair : pairs()) {
    ModelBase* record = recordFor(pair);
    LanguageService::getInstance()->setLanguage(1);
    const float first = pair.read(record);
    LanguageService::getInstance()->setLanguage(5);
    const float second = pair.read(record);
    // Going back to language 1 shows that the read in language 5 left the first column's value in
    // place: the answers run 12, 34, 12.
    LanguageService::getInstance()->setLanguage(1);
    EXPECT_EQ(first, 12) << pair.getter;
    EXPECT_EQ(second, 34) << pair.getter;
    EXPECT_EQ(pair.read(record), 12) << pair.getter;
  }
}

TEST_F(LanguagePairTest, PricesKeepTheirFraction) {
  PayInfo pay;
  pay.setPropertyValue("priceRmb", "6");
  pay.setPropertyValue("priceDollar", "0.99");
  // Language 0 selects the second column, priceDollar. A price passed through an integer would
  // answer 0 here instead of 0.99.
  LanguageService::getInstance()->setLanguage(0);
  EXPECT_FLOAT_EQ(pay.getPrice(), 0.99f);
}

TEST_F(LanguagePairTest, WithoutALanguageSourceTheFirstColumnIsRead) {
  // Language 5 would select the second column, so a true answer below can only come from the
  // missing presenter.
  LanguageService::getInstance()->setLanguage(5);
  CurrentLanguage::registerPresenter(nullptr);
  const bool first = LanguagePair::usesFirstColumn();
  // The presenter is registered again before the checks, since the registration is global and
  // later tests depend on it. The last expectation then sees language 5 once more.
  AppDelegate::registerLayerSeams();
  EXPECT_TRUE(first) << "the initial language reads the first column";
  EXPECT_FALSE(LanguagePair::usesFirstColumn());
}

}  // namespace
