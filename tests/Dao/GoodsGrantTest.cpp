// What a grant has the player see, and when: the presenters are notified after the grant's writes
// have reached the file and after the notifications that come before them, in the grant's order;
// the show flag gates the goods dialogs and reveals but not the pieces of an owned weapon nor
// the message of a feature opened; with no presenter registered nothing is shown.
#include "Dao/GoodsGrant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/DictionaryDao.h"
#include "Dao/EconomyTestSupport.h"
#include "Dao/GoodsDao.h"
#include "Dao/GoodsPresenter.h"
#include "Dao/MessagePresenter.h"
#include "Service/Game/PlayerService.h"
#include "Util/IdNotification.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using economy_test::saveInt;

// The names the log listens for; a notification posted under any other name leaves no entry, so a
// new one sent by a grant has to be added here before the cases can notice it. Being listed also
// proves absence: no case expects "update_piece", so one posted during a grant fails that case.
const std::vector<std::string> kNotices = {
    "update_diamond_gold", "check_tips",  "update_stone",   "update_piece",      "weapon_update",
    "wingman_update",      "skin_update", "check_function", "update_achievement"};

// One log of a grant's notifications and presentations, in the order they happen. Each
// presentation also logs what the probe statement reads in the save file at that moment.
class EffectLog : public engine::Ref, public GoodsPresenter, public MessagePresenter {
 public:
  // Registers one observer per name. The callback holds its own copy of the name, since the loop's
  // reference ends with the loop, but only a plain pointer to the log.
  EffectLog() {
    for (const std::string& name : kNotices) {
      engine::NotificationCenter::getInstance()->addObserver(
          this,
          [this, name](engine::Ref* object) {
            // An id equal to kNoId logs the bare name, as in "notice check_tips"; any other id is
            // appended, as in "notice weapon_update 110".
            const int id = IdNotification::idOf(object, kNoId);
            log_.push_back("notice " + (id == kNoId ? name : name + " " + std::to_string(id)));
          },
          name, nullptr);
    }
  }
  // The callbacks use the log through a plain pointer, so they are removed before it goes; a later
  // notification would otherwise call into a destroyed object.
  ~EffectLog() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

  void presentGoods(int goodsId, int count) override {
    presented("goods " + std::to_string(goodsId) + " x" + std::to_string(count));
  }
  void presentWeapon(int weaponId, int weaponType) override {
    presented("weapon " + std::to_string(weaponId) + " type " + std::to_string(weaponType));
  }
  void presentWingman(int wingmanId) override { presented("wingman " + std::to_string(wingmanId)); }
  void presentMessage(const std::string& text) override { presented("message " + text); }

  // Called before each grant: it sets the statement to probe with and drops the entries of the
  // previous case, so that a case is compared with its own effects only.
  void start(const std::string& probe) {
    probe_ = probe;
    log_.clear();
  }
  const std::vector<std::string>& log() const { return log_; }

 private:
  static constexpr int kNoId = -999999;

  // The probe runs inside the presenter's call, not after the grant, which is what makes the order
  // of write and presentation visible: were the gold dialog shown before the 500 were saved, its
  // entry would not end in "saved 1500".
  void presented(const std::string& what) {
    log_.push_back(what + ", saved " + std::to_string(saveInt(probe_)));
  }

  std::string probe_;
  std::vector<std::string> log_;
};

class GoodsGrantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(PlayerService::getInstance(), nullptr);
    // One object serves as observer and as both presenters, so that notifications, dialogs and
    // messages fall into a single sequence. The reference from `new` is kept until TearDown
    // releases it.
    effects = new EffectLog();
    GoodsPresenter::registerPresenter(effects);
    MessagePresenter::registerPresenter(effects);
  }
  void TearDown() override {
    // Both presenters are unregistered before the release, so that neither registration is left
    // pointing at a log that is gone.
    GoodsPresenter::registerPresenter(nullptr);
    MessagePresenter::registerPresenter(nullptr);
    effects->release();
    engine::AutoreleasePool::getInstance()->clear();
  }

  EffectLog* effects = nullptr;
};

// One grant and its complete expected log: a missing, additional or misplaced entry fails the case
// alike.
struct ShownCase {
  const char* what;
  int goodsId;
  int count;
  bool show;
  const char* probe;  // a statement answering the value the grant writes
  std::vector<std::string> effects;
};

TEST_F(GoodsGrantTest, PresentersAreNotifiedAfterTheWritesInTheGrantsOrder) {
  DictionaryDao* dictionary = DictionaryDao::getInstance();
  // The feature texts are read from the dictionary, so the expectations follow its wording.
  const std::string featureWingman = "message " + dictionary->findInfoStringValue("not_open6");
  const std::string featureSkin = "message " + dictionary->findInfoStringValue("not_open7");
  // The cases share one save and run in order: the wingman feature opens with the first new
  // wingman, and 302 finds 301 owned.
  const ShownCase cases[] = {
      {"stones",
       501,
       2,
       true,
       "SELECT num FROM PlayerProps WHERE id = 501",
       {"notice update_stone", "notice check_tips", "goods 501 x2, saved 2"}},
      {"stones without show",
       502,
       2,
       false,
       "SELECT num FROM PlayerProps WHERE id = 502",
       {"notice update_stone", "notice check_tips"}},
      {"gold",
       1,
       500,
       true,
       "SELECT value FROM NavicatDictionary WHERE key = 'money'",
       {"notice update_diamond_gold", "notice check_tips", "notice update_achievement 14",
        "goods 1 x500, saved 1500"}},
      {"a gun not owned",
       110,
       1,
       true,
       "SELECT status FROM PlayerWeapons WHERE id = 110",
       {"notice weapon_update 110", "weapon 110 type 2, saved 1"}},
      {"a knife not owned",
       211,
       1,
       true,
       "SELECT status FROM PlayerWeapons WHERE id = 211",
       {"notice weapon_update 211", "weapon 211 type 3, saved 1"}},
      {"a gun not owned without show",
       11,
       1,
       false,
       "SELECT status FROM PlayerWeapons WHERE id = 11",
       {"notice weapon_update 11"}},
      {"an owned gun's pieces are shown whatever show says",
       10,
       1,
       false,
       "SELECT num FROM PlayerProps WHERE id = 701",
       {"goods 701 x5, saved 5"}},
      {"a new wingman without show still announces the feature it opens",
       331,
       1,
       false,
       "SELECT value FROM NavicatDictionary WHERE key = 'isWingmanOpen'",
       {"notice update_achievement 8", "notice check_function", featureWingman + ", saved 1",
        "notice wingman_update 331"}},
      {"a new wingman is revealed before the kind's update",
       301,
       1,
       true,
       "SELECT count(*) FROM Wingman WHERE wingmanInfo_id = 301",
       {"notice update_achievement 8", "wingman 301, saved 1", "notice wingman_update 301"}},
      {"a higher step of an owned kind shows its debris",
       302,
       1,
       true,
       "SELECT num FROM PlayerProps WHERE id = 7",
       {"goods 7 x20, saved 20", "notice wingman_update 302"}},
      {"a skin announces the feature it opens",
       1120,
       1,
       true,
       "SELECT value FROM NavicatDictionary WHERE key = 'isSkinOpen'",
       {"notice skin_update 1120", "notice check_function", featureSkin + ", saved 1"}},
  };
  // Each case builds on the save left by those before it: with 301 granted ahead of 331, the
  // feature's notice and message would move to 301.
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.what);
    effects->start(c.probe);
    GoodsDao::getInstance()->addGoods(c.goodsId, c.count, c.show);
    EXPECT_EQ(effects->log(), c.effects);
  }
}

// Stands outside the fixture, so no log is registered, and checks the returned maps and the save
// instead. It needs a save without earlier grants: after the 2 stones of the other test, 501 would
// read 4.
TEST(GoodsGrantWithoutPresenters, ShowsNothingAndGrantsTheSame) {
  // A running scene gives dialogs a place to appear, so the child count at the end can reveal one.
  engine::Scene* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  GoodsPresenter::registerPresenter(nullptr);
  MessagePresenter::registerPresenter(nullptr);
  GoodsDao* goods = GoodsDao::getInstance();
  EXPECT_EQ(goods->addGoods(501, 2, true), (std::map<int, int>{{501, 2}}));
  // The map names what was really given: the owned gun 10 comes back as 5 pieces of 701, not as
  // another gun.
  EXPECT_EQ(goods->addGoods(10, 1, true), (std::map<int, int>{{701, 5}}));
  EXPECT_EQ(goods->addGoods(110, 1, true), (std::map<int, int>{{110, 1}}));
  EXPECT_EQ(goods->addGoods(301, 1, true), (std::map<int, int>{{301, 1}}));
  EXPECT_EQ(saveInt("SELECT num FROM PlayerProps WHERE id = 501"), 2);
  EXPECT_EQ(saveInt("SELECT count(*) FROM Wingman WHERE wingmanInfo_id = 301"), 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u) << "nothing added to the running scene";
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
