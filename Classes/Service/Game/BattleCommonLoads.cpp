/*
 * Turns a stage's description into queued closures that load its resources when the queue runs
 * them. `queue` sets the order and the private methods each add a stretch of it, while the helpers
 * above them look up paths, skip what is missing and walk the configuration tables. The steps copy
 * the hooks and stage values they need, so the caller's `Stage` and `Hooks` may be gone by the
 * time they run. Those that load asynchronously capture the queue by reference, so it must still
 * exist then.
 */
#include "Service/Game/BattleCommonLoads.h"

#include <cstdint>
#include <type_traits>

#include "Dao/DictionaryDao.h"
#include "Model/Config/BulletInfo.h"
#include "Model/Config/DebrisInfo.h"
#include "Model/Config/EnemyInfo.h"
#include "Model/Config/ObstaclesInfo.h"
#include "Service/DataBase/DataBaseService.h"
#include "Service/Game/BattleLoadQueue.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/ui/SpriteFrameCache.h"

namespace {

constexpr int kGuardStage = 4;
// The comparison is strict: stage 2000 itself does not count, 2001 does.
constexpr int kFirstHardChapter = 2000;
// The enemy kinds of the endless mode: every one up to this id but the excluded one.
constexpr int kLastEndlessEnemy = 50000;
constexpr int kNotInEndless = 3050;

// An empty path is refused without asking the file system. It is noted here as well, so a key
// without a path can leave two notes, one from `pathOfKey` and one from this check.
[[nodiscard]] bool exists(const std::string& path) {
  if (!path.empty() && engine::FileUtils::getInstance()->isFileExist(path))
    return true;
  LOG_NOTE("battle loading skips the missing file \"%s\"", path.c_str());
  return false;
}

std::string pathOfKey(const char* key) {
  std::string path = DictionaryDao::getInstance()->findInfoPathValue(key);
  if (path.empty())
    LOG_NOTE("battle loading skips the resource key %s, which has no path", key);
  return path;
}

void loadNow(const std::string& path) {
  if (exists(path))
    (void)engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
}

// The progress callback is requested only for a file that exists, so a skipped file never takes
// one from the queue.
void loadAsync(const std::string& path, BattleLoadQueue& queue) {
  if (exists(path)) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(path,
                                                                         queue.progressCallback());
  }
}

// Both halves must exist, as frames without their picture are of no use. A missing plist ends the
// check, so the picture is then not noted even if it is missing too.
void loadFrames(const std::string& plist, const std::string& picture) {
  if (exists(plist) && exists(picture)) {
    (void)engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, picture);
  }
}

// "<stem>CN.plist"/".png" for language 1, else "<stem>EN...".
void loadPoster(const std::string& stem, int language) {
  const std::string name = stem + (language == 1 ? "CN" : "EN");
  loadFrames(name + ".plist", name + ".png");
}

// Calling an empty `std::function` throws, so the test is what makes a hook optional.
void run(const std::function<void()>& hook) {
  if (hook)
    hook();
}

// The step runs the hook for each configured row's id, in id order.
template <typename Record, typename Hook>
void forEachRow(const char* sql, std::vector<SqlValue> values, const Hook& hook) {
  // Without a hook the query is not run either.
  if (!hook)
    return;
  const ModelArray rows =
      DataBaseService::getInstance()->findByPropetries(Record::CLAZZ, sql, values, true);
  // The rows are cast without a check, so `Record` must be the class that its `CLAZZ` makes the
  // database service return.
  for (ModelBase* row : rows) {
    // Debris is handed on by its resource name instead of its id. The branch is chosen at compile
    // time, so only `DebrisInfo` needs `getResName`.
    if constexpr (std::is_same_v<Record, DebrisInfo>) {
      hook(static_cast<Record*>(row)->getResName());
    } else {
      hook(static_cast<Record*>(row)->getId());
    }
  }
}

}  // namespace

void BattleCommonLoads::queue(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks) {
  queue.push([hook = hooks.loadRole] { run(hook); });
  // Three steps that load nothing and only take up places between the character and the armatures.
  for (int i = 0; i < 3; ++i) queue.push([] {});
  queueArmatures(queue, stage, hooks);
  // Runs during filling, so steps this hook itself pushes land behind the armatures and ahead of
  // the kinds.
  run(hooks.preloadFriend);
  queueKinds(queue, stage, hooks);
  queueFinish(queue, stage, hooks);
}

void BattleCommonLoads::queueArmatures(BattleLoadQueue& queue, const Stage& stage,
                                       const Hooks& hooks) {
  // The asynchronous loads are only started here, and the step ends without waiting for them; the
  // `loadNow` files are read before it ends.
  queue.push([&queue] {
    for (const char* key : {"SHANHONG", "BEIJI1", "SHENGJI"}) loadAsync(pathOfKey(key), queue);
    loadAsync("armature/Element/Element_Body.ExportJson", queue);
    for (const char* key : {"ELEMENT_SHELL", "COUNTDOWN", "BUFF"}) {
      loadAsync(pathOfKey(key), queue);
    }
    for (const char* path : {"armature/debris/beiji_xue_1/beiji_xue_1.ExportJson",
                             "armature/debris/beiji_xue_2/beiji_xue_2.ExportJson",
                             "armature/prop/diaoluo_999/diaoluo_999.ExportJson",
                             "armature/prop/diaoluo_998/diaoluo_998.ExportJson",
                             "armature/lighteffects/lj_320_gx2/lj_320_gx2.ExportJson"}) {
      loadNow(path);
    }
    loadAsync("armature/gun/js_huohuayan.ExportJson", queue);
  });
  queue.push([] { loadFrames(pathOfKey("BUFF_PLIST"), pathOfKey("BUFF_PNE")); });
  queue.push([hook = hooks.loadUiProps] {
    loadNow("armature/debris/beiji_xue_2/beiji_xue_2.ExportJson");
    run(hook);
  });
  queue.push([hook = hooks.loadCombatDigits] { run(hook); });
  queue.push([slots = stage.gunSlots, hook = hooks.loadGun] {
    for (int slot : slots) {
      if (hook)
        hook(slot);
    }
  });
  // Decided while the queue is filled, so the step is absent for other stages instead of running
  // empty.
  if (stage.crossType == kGuardStage && stage.crossId > kFirstHardChapter) {
    queue.push([&queue, language = stage.language] {
      loadAsync(pathOfKey("SHOUWEI_AM"), queue);
      loadPoster("armature/enemy/FKshouwei0_", language);
    });
  }
  // Queued for every stage, so SHOUWEI_AM is asked for even where the guard step was left out.
  queue.push([&queue, language = stage.language] {
    loadAsync(pathOfKey("SHOUWEI_AM"), queue);
    loadPoster("armature/enemy/FKtongji0_", language);
  });
}

void BattleCommonLoads::queueKinds(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks) {
  // Outside the endless mode the hook runs at once and none of the table steps below are queued.
  if (!stage.endless) {
    run(hooks.preloadSectionKinds);
    return;
  }
  // The two values fill the question marks in order: id 50000 is still loaded, 50001 and 3050 are
  // not. The query itself waits until the step runs.
  queue.push([hook = hooks.preloadEnemy] {
    forEachRow<EnemyInfo>(
        "SELECT * FROM EnemyInfo WHERE id <= ? AND id != ? ORDER BY id",
        {SqlValue(std::int64_t{kLastEndlessEnemy}), SqlValue(std::int64_t{kNotInEndless})}, hook);
  });
  queue.push([hook = hooks.preloadObstacle] {
    forEachRow<ObstaclesInfo>("SELECT * FROM ObstaclesInfo ORDER BY id", {}, hook);
  });
  queue.push([hook = hooks.preloadDebris] {
    forEachRow<DebrisInfo>("SELECT * FROM DebrisInfo ORDER BY id", {}, hook);
  });
  queue.push([hook = hooks.preloadBullet] {
    forEachRow<BulletInfo>("SELECT * FROM BulletInfo ORDER BY id", {}, hook);
  });
}

void BattleCommonLoads::queueFinish(BattleLoadQueue& queue, const Stage& stage,
                                    const Hooks& hooks) {
  queue.push([slots = stage.gunSlots, hook = hooks.loadBullets] {
    for (int slot : slots) {
      if (hook)
        hook(slot);
    }
  });
  queue.push([hook = hooks.loadSkillsAndProps] { run(hook); });
  queue.push([hook = hooks.createTasks] { run(hook); });
  // Pushed last, so the pools are set up after the kinds and bullets have had their steps.
  queue.push([hook = hooks.initPool] { run(hook); });
}
