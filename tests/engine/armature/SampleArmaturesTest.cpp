// The sample package's armature files load cleanly and carry the bone, movement and frame
// event names the game's code plays and looks up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/ArmatureFixture.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

using engine::Armature;

// One row of the table: a file to load, the armature to make from it, and the bone and movement
// names that must be found in that armature. Rows may share a file, as the four battle_effects
// rows do. An empty list makes its loop below run zero times, so such a row still has to load and
// have a first movement, but no names are checked.
struct Sample {
  const char* file;
  const char* armature;
  std::vector<std::string> bones;
  std::vector<std::string> movements;
};

// The names that the character, gun, enemy, obstacle and screen code quote.
const std::vector<Sample>& samples() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid and the strings are made once.
  static const std::vector<Sample> all = {
      {"armature/role/hero_1110/hero_1110.ExportJson",
       "hero_1110",
       {"tou", "shou1", "qiang", "jianbang1", "shou2", "attack1100"},
       {"daiji_1", "pao_2", "shouQiang_1", "chuQiang_1", "jinzhan_1", "renglei", "throwGrenade",
        "tongguan_a1", "tongguan_b3", "daiji_10"}},
      {"armature/gun/gun_10.ExportJson",
       "gun_10",
       {},
       {"1_0_wait", "1_0_attack", "2_0_attack", "3_0_attack", "3_1_attack"}},
      {"armature/role/enemy_soldier/enemy_soldier.ExportJson",
       "enemy_soldier",
       {"hand"},
       {"wait", "walk", "shoot", "jump", "jump2", "jingya", "unattack", "dead_gun", "dead_knife",
        "dead_grenade", "dead_fire"}},
      {"armature/role/enemy_gunner/enemy_gunner.ExportJson",
       "enemy_gunner",
       {"hand", "dao_attack_no"},
       {"wait", "walk", "attack", "jump", "dead_fire"}},
      {"armature/Obstacles/crate/crate.ExportJson",
       "crate",
       {"crate_collisionShape"},
       {"wait", "unattack", "dead"}},
      {"armature/Obstacles/barrel/barrel.ExportJson",
       "barrel",
       {"tong_collisionShape", "baozha_attack_no"},
       {"wait", "unattack", "dead"}},
      {"armature/Obstacles/lift/lift.ExportJson",
       "lift",
       {"pingtai_collisionShape_attack_no"},
       {"wait", "unattack", "dead"}},
      {"armature/lighteffects/battle_effects/battle_effects.ExportJson",
       "FKbeiji",
       {},
       {"FKbeiji_1", "FKbeiji_2", "FKbeiji_3"}},
      {"armature/lighteffects/battle_effects/battle_effects.ExportJson",
       "FKshanhong",
       {},
       {"FKshanhong_hit", "FKshanhong_blink"}},
      {"armature/lighteffects/battle_effects/battle_effects.ExportJson", "FKshengli", {}, {}},
      {"armature/lighteffects/battle_effects/battle_effects.ExportJson", "daojishi", {}, {}},
      {"armature/ui/bigSkillButton.ExportJson", "bigSkillButton", {}, {"wait_1", "wait_2"}},
      {"armature/ui/ptgj.ExportJson", "ptgj", {}, {}},
      {"armature/ui/FKqian_fg.ExportJson", "FKqian_fg", {}, {}},
      {"armature/ui/FKzhuan_fg.ExportJson", "FKzhuan_fg", {}, {}},
      {"armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_1.ExportJson", "wuqi_qiang_10_1", {}, {}},
      {"armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_2.ExportJson", "wuqi_qiang_10_2", {}, {}},
      {"armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_3.ExportJson", "wuqi_qiang_10_3", {}, {}},
      {"armature/UIWeapon/wuqi_jinzhan_210/wuqi_jinzhan_210.ExportJson",
       "wuqi_jinzhan_210",
       {},
       {}},
      {"armature/Element/Element_Body.ExportJson",
       "Element_Body",
       {},
       {"pub_1", "pub_2", "pub_3", "pub_4", "pub_5", "pub_6", "pub_7"}},
      {"armature/debris/beiji_xue_1/beiji_xue_1.ExportJson",
       "beiji_xue_1",
       {},
       {"blood_1", "blood_2", "blood_3", "blood_4"}},
      {"armature/debris/beiji_xue_2/beiji_xue_2.ExportJson",
       "beiji_xue_2",
       {},
       {"blood_1", "blood_2", "blood_3", "blood_4"}},
      {"armature/debris/beiji_jinshu/beiji_jinshu.ExportJson",
       "beiji_jinshu",
       {},
       {"wait_1", "wait_2", "wait_3", "wait_4", "wait_5"}},
      {"armature/debris/beiji_muxue/beiji_muxue.ExportJson",
       "beiji_muxue",
       {},
       {"wait_1", "wait_2", "wait_3", "wait_4", "wait_5"}},
      {"armature/debris/FKElement_Shell/FKElement_Shell.ExportJson", "FKElement_Shell", {}, {}},
      {"armature/prop/diaoluo_999/diaoluo_999.ExportJson", "diaoluo_999", {}, {}},
      {"armature/prop/diaoluo_998/diaoluo_998.ExportJson", "diaoluo_998", {}, {}},
      {"armature/lighteffects/lj_320_gx2/lj_320_gx2.ExportJson", "lj_320_gx2", {}, {}},
      {"armature/gun/js_huohuayan.ExportJson", "js_huohuayan", {}, {}},
  };
  // A new row needs no other change: the test below takes its file, armature and names from here
  // alone.
  return all;
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class SampleArmaturesTest : public engine_testing::ArmatureFixture {};

// Each row goes through the same steps: register the file, create the armature by name, look up
// the names, then play movement 0 for one frame. An ASSERT ends the whole test at the first row
// that cannot load, while an EXPECT lets the remaining names and rows be checked too.
TEST_F(SampleArmaturesTest, EverySampleLoadsWithTheNamesTheGameUses) {
  // Made before the loop so that it covers the messages of all rows; the two checks after the loop
  // search it once for the whole table.
  testing_support::LogCapture log;
  for (const Sample& sample : samples()) {
    // Adds the armature's name to a failure message, since the same lines run for each row.
    SCOPED_TRACE(sample.armature);
    // Must come before create, which is given only the armature's name. It also has to return true
    // for a file that is already registered: the battle_effects file is added four times in a row.
    ASSERT_TRUE(manager()->addArmatureFileInfo(sample.file));
    Armature* armature = show(Armature::create(sample.armature));
    ASSERT_NE(armature, nullptr);
    // Both playWithIndex(0) and movements[0] further down rely on there being a first movement.
    EXPECT_GE(armature->getAnimation()->getMovementCount(), 1);
    // The name is streamed into the message, so one run lists each bone that was not found.
    for (const std::string& bone : sample.bones)
      EXPECT_NE(armature->getBone(bone), nullptr) << bone;
    // findMovement gives an index, and 0 is a valid one, so the test is for zero or more; a
    // negative result means the name was not found.
    for (const std::string& name : sample.movements)
      EXPECT_GE(armature->getArmatureData().findMovement(name), 0) << name;
    // The first movement plays, as the screens start them.
    armature->getAnimation()->playWithIndex(0);
    frame();
    // Compared after a frame has passed, so the first movement must still be the current one then,
    // under the name that the data holds at index 0.
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(),
              armature->getArmatureData().movements[0].name);
  }
  // Every picture comes from the sheets: no box stands in for a missing one.
  EXPECT_FALSE(log.contains("shown as a placeholder"));
  EXPECT_FALSE(log.contains("is not in the cache"));
}

// The character plays its movements by number: sets of ten per gun pose, then the poses from
// 50 on, which must sit at their indices.
TEST_F(SampleArmaturesTest, TheSkinsMovementsSitAtTheNumbersTheCharacterPlays) {
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/role/hero_1110/hero_1110.ExportJson"));
  const engine::ArmatureData* hero = manager()->getArmatureData("hero_1110");
  ASSERT_NE(hero, nullptr);
  // The name at the index only has to contain the given text; what stands before or after it is
  // free.
  struct Numbered {
    int index;
    const char* contains;
  };
  // The sets of ten show in the pairs: "pao" is expected at 2 in the first set and at 2 + 10 = 12
  // in the second. Inserting a movement into the file before one of these would shift the numbers
  // and fail here.
  const Numbered numbered[] = {{0, "daiji"},     {2, "pao"},      {7, "wait"},
                               {8, "shouQiang"}, {9, "chuQiang"}, {12, "pao"},
                               {52, "fanshen"},  {54, "zhunbei"}, {55, "jinzhan"}};
  for (const Numbered& n : numbered) {
    // Guards the indexing on the next line. The size is cast to int because the index is signed;
    // index 55 needs at least 56 movements.
    ASSERT_LT(n.index, static_cast<int>(hero->movements.size()));
    // find returns npos only when the text is absent, so a match at any position passes.
    EXPECT_NE(hero->movements[static_cast<std::size_t>(n.index)].name.find(n.contains),
              std::string::npos)
        << n.index;
  }
  // The knife strike lands on its frame and the victory pose's loop is its name with "b".
  const int strike = hero->findMovement("jinzhan_1");
  // strike is used as an index below, so a negative "not found" result has to end the test here.
  ASSERT_GE(strike, 0);
  // One frame with this event on any bone's timeline is enough; which bone or frame carries it is
  // not checked.
  bool onCollision = false;
  for (const engine::MovementBoneData& timeline : hero->movements[strike].bones)
    for (const engine::FrameData& frame : timeline.frames)
      onCollision = onCollision || frame.event == "onCollision";
  EXPECT_TRUE(onCollision);
  EXPECT_GE(hero->findMovement("tongguan_b2"), 0);
}

// These sheets are loaded directly by path, without an armature file. Each has its own EXPECT, so
// a sheet that fails to load does not hide the result for the others.
TEST_F(SampleArmaturesTest, TheLobbysRevealSheetsAreThere) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  EXPECT_TRUE(
      frames->addSpriteFramesWithFile("armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_gx.plist"));
  EXPECT_TRUE(
      frames->addSpriteFramesWithFile("armature/UIWeapon/wuqi_qiang_10/wuqi_qiang_10_2.plist"));
  EXPECT_TRUE(frames->addSpriteFramesWithFile(
      "armature/UIWeapon/wuqi_jinzhan_210/wuqi_jinzhan_2100.plist"));
}

// A battle empties the sprite-frame cache while it loads; the character's armature, loaded
// before, still shows its frames because making it adds its sheet again.
TEST_F(SampleArmaturesTest, AnArmatureMadeAfterTheFramesWereEmptiedGetsItsSheetBack) {
  // Has to be the same path under which the armature file registers its sheet, because the loaded
  // state is asked for by path. The first check below proves that it matches.
  constexpr const char* kSheet = "armature/role/hero_1110/hero_1110.plist";
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  ASSERT_TRUE(manager()->addArmatureFileInfo("armature/role/hero_1110/hero_1110.ExportJson"));
  ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded(kSheet));
  frames->removeSpriteFrames();
  // Without this check the last one could pass on the sheet left from the first load.
  ASSERT_FALSE(frames->isSpriteFramesWithFileLoaded(kSheet));
  // The file is not added again, so create has to work from the armature data kept by the manager,
  // which emptying the sprite frames must leave alone.
  ASSERT_NE(Armature::create("hero_1110"), nullptr);
  EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(kSheet));
}

}  // namespace
