// The sample package's offered stages each start on a map of their own: every section of the
// chapters' stages in both difficulties and of the fixed PVP and VIP-boss stages, and every
// hidden section a story stage's portal may lead to, has its level file in the package, and that
// file gives the battle ground to stand on, a start point and enemy placements of kinds the
// enemy table holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dao/CrossInfoDao.h"
#include "GameUI/Sprite/Enemy/Enemy.h"
#include "Model/Config/CrossInfo.h"
#include "Model/Config/CrossmapInfo.h"
#include "Model/Config/EndlessInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/EndlessLevelBuilder.h"
#include "Service/Game/GameService.h"
#include "Service/Game/LevelMapReader.h"
#include "Service/Game/LevelPreloader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "support/TestEnvironment.h"

namespace {

constexpr int kHellChapterOffset = 2000;
constexpr int kStagesPerChapter = 5;
constexpr int kChapters = 10;
// The fixed stage records of the PVP fight and the two VIP bosses.
constexpr int kFixedStages[] = {100, 1000, 1001};

// The stage ids the map screen and the fixed starts offer: every stage of chapters 1 to 10 in
// both difficulties that the package has, then the fixed records.
std::vector<int> offeredStageIds() {
  std::vector<int> ids;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    for (int chapterKey : {chapter, chapter + kHellChapterOffset}) {
      for (int stage = 1; stage <= kStagesPerChapter; ++stage) {
        if (CrossInfo* record = CrossInfoDao::getInstance()->findByb_m_sCross(chapterKey, stage, 1))
          ids.push_back(record->getId());
      }
    }
  }
  ids.insert(ids.end(), std::begin(kFixedStages), std::end(kFixedStages));
  return ids;
}

CrossInfo* stageRecord(int id) {
  return static_cast<CrossInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      CrossInfo::CLAZZ, "id", id, nullptr, true));
}

EnemyInfo* enemyKind(int id) {
  return static_cast<EnemyInfo*>(DataBaseService::getInstance()->findUniqueByProperty(
      EnemyInfo::CLAZZ, "id", id, nullptr, true));
}

bool enemyKindExists(int id) {
  const EnemyInfo* kind = enemyKind(id);
  return kind && kind->getId() == id;
}

class SampleStageMapsTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

  // Reads one section the way its stage's battle does, in normal and hard mode alike.
  static void expectPlayableSection(const CrossInfo& stage, const CrossmapInfo& section) {
    const std::string file = LevelPreloader::mapFileName(section.getMap());
    SCOPED_TRACE("stage " + std::to_string(stage.getId()) + ", " + file);
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
    engine::RefPtr<engine::TMXTiledMap> map;
    {
      testing_support::LogCapture quiet;  // the sample tileset pictures load with notes
      map = engine::RefPtr<engine::TMXTiledMap>(engine::TMXTiledMap::create(file));
    }
    ASSERT_TRUE(map);
    for (int gameModel : {0, LevelMapReader::kHardMode}) {
      LevelMapSettings settings;
      settings.mapName = file;
      settings.crossType = stage.getCrossType();
      settings.gameModel = gameModel;
      settings.sectionEnemy = section.getEnemy();
      settings.hpCoefficient = stage.getHpCoefficient();
      LevelMapContent content;
      ASSERT_TRUE(LevelMapReader::read(*map, settings, &content));
      expectGroundUnderStart(content);
      ASSERT_FALSE(content.waitingEnemies.empty());
      for (const auto& placement : content.waitingEnemies)
        EXPECT_TRUE(enemyKindExists(placement->getId())) << "enemy kind " << placement->getId();
    }
  }

  // Whether the section places an enemy of the boss kind, whose death ends a hidden section.
  static bool placesABoss(const CrossInfo& stage, const CrossmapInfo& section) {
    testing_support::LogCapture quiet;
    engine::RefPtr<engine::TMXTiledMap> map(
        engine::TMXTiledMap::create(LevelPreloader::mapFileName(section.getMap())));
    LevelMapSettings settings;
    settings.mapName = LevelPreloader::mapFileName(section.getMap());
    settings.crossType = stage.getCrossType();
    settings.sectionEnemy = section.getEnemy();
    LevelMapContent content;
    if (!map || !LevelMapReader::read(*map, settings, &content))
      return false;
    for (const auto& placement : content.waitingEnemies) {
      const EnemyInfo* kind = enemyKind(placement->getId());
      if (kind && kind->getEnemyType() == Enemy::kBossType)
        return true;
    }
    return false;
  }

  // A terrain shape spans the start point's x and has its top at the start point's height.
  static void expectGroundUnderStart(const LevelMapContent& content) {
    const engine::Vec2 start = content.startPoint;
    EXPECT_GT(start.x, 0.0f) << "no start point";
    bool ground = false;
    for (const LevelShapeRow& shape : content.shapes) {
      ground = ground || (shape.x <= start.x && start.x <= shape.x + shape.width &&
                          shape.y + shape.height == start.y);
    }
    EXPECT_TRUE(ground) << "nothing to stand on at (" << start.x << ", " << start.y << ")";
  }
};

TEST_F(SampleStageMapsTest, EveryOfferedStageStartsOnItsOwnFirstSection) {
  const std::vector<int> ids = offeredStageIds();
  // Chapter 1's five stages, chapter 2's first stage, the hell chapter's one stage and the
  // three fixed records.
  ASSERT_EQ(ids.size(), 10u);
  for (int id : ids) {
    CrossInfo* stage = stageRecord(id);
    ASSERT_TRUE(stage && stage->getId() == id) << "stage " << id;
    // The first section of stage s is the map record s x 10.
    CrossmapInfo* first = CrossInfoDao::getInstance()->findExistingCrossmapInfo(id * 10);
    ASSERT_TRUE(first) << "stage " << id << " has no first section";
    expectPlayableSection(*stage, *first);
  }
}

TEST_F(SampleStageMapsTest, EverySectionOfAnOfferedStageIsPlayable) {
  for (int id : offeredStageIds()) {
    CrossInfo* stage = stageRecord(id);
    ASSERT_TRUE(stage);
    const std::vector<CrossmapInfo*> sections = LevelPreloader::sectionsOf(id, 0);
    ASSERT_FALSE(sections.empty()) << "stage " << id;
    for (CrossmapInfo* section : sections) expectPlayableSection(*stage, *section);
  }
}

TEST_F(SampleStageMapsTest, EveryHiddenSectionBehindAPortalIsPlayableWithABossToEndIt) {
  // Any story stage may draw any portal section; stage 11 stands for them.
  CrossInfo* stage = stageRecord(11);
  ASSERT_TRUE(stage);
  const ModelArray portals = DataBaseService::getInstance()->findByPropetries(
      "CrossmapInfo", "SELECT * FROM CrossmapInfo WHERE id > ? ORDER BY id",
      {SqlValue(std::int64_t{GameService::kPortalMapIdsAbove})}, true);
  ASSERT_EQ(portals.size(), 2u);
  for (ModelBase* record : portals) {
    const auto& section = static_cast<const CrossmapInfo&>(*record);
    expectPlayableSection(*stage, section);
    EXPECT_TRUE(placesABoss(*stage, section)) << "section " << section.getId();
  }
}

// The endless mode draws its levels from every row of its table: each names a map the package
// has, playable with the row's enemies.
TEST_F(SampleStageMapsTest, EveryEndlessLevelIsPlayable) {
  const ModelArray rows = DataBaseService::getInstance()->findByPropetries(
      EndlessInfo::CLAZZ, "SELECT * FROM EndlessInfo WHERE id > ? ORDER BY id",
      {SqlValue(std::int64_t{0})}, true);
  ASSERT_FALSE(rows.empty());
  const auto coefficients = EndlessLevelBuilder::Coefficients::fromDictionary();
  for (ModelBase* record : rows) {
    const auto& row = static_cast<const EndlessInfo&>(*record);
    SCOPED_TRACE("endless row " + std::to_string(row.getId()));
    const engine::RefPtr<CrossInfo> stage =
        EndlessLevelBuilder::makeCrossInfo(row, 1, coefficients);
    const engine::RefPtr<CrossmapInfo> section = EndlessLevelBuilder::makeCrossmapInfo(row);
    expectPlayableSection(*stage, *section);
  }
}

}  // namespace
