// The loading steps every battle queues behind the loading screen, in their fixed order: the
// player's character, the common battle armatures (the effects asynchronously, reporting to the
// queue's progress), the buff frames, the debris and drop armatures, the combat digits, the
// equipped guns, the guard and wanted-poster pictures, the enemy, obstacle, debris and bullet
// kinds the stage can show, the guns' bullets, the skills and props, the task service and the
// pools.
//
// What the battle's actors load themselves is handed in as hooks (an empty hook is skipped); the
// files and resource keys are loaded here. A file or key the package lacks is logged as a note
// and skipped: the battle still starts, with that picture missing.
//
// Stateless; GL thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

class BattleLoadQueue;

class BattleCommonLoads {
 public:
  struct Stage {
    int crossType = 0;
    int crossId = 0;
    int language = 0;           // 1 loads the Chinese poster pictures, else the English ones
    std::vector<int> gunSlots;  // the weapon slots (1, 2) that hold a gun
    bool endless = false;       // preload every kind instead of scanning the section maps
  };

  struct Hooks {
    std::function<void()> loadRole;
    std::function<void()> loadUiProps;
    std::function<void()> loadCombatDigits;
    std::function<void(int slot)> loadGun;  // the gun's armature for the skin in use
    // Run at once while the queue is filled, not queued.
    std::function<void()> preloadFriend;
    std::function<void()> preloadSectionKinds;  // the scan of the stage's maps (not endless)
    // The endless mode's kinds, each called once per configured row in id order.
    std::function<void(int enemyId)> preloadEnemy;
    std::function<void(int obstacleId)> preloadObstacle;
    std::function<void(const std::string& debrisName)> preloadDebris;
    std::function<void(int bulletId)> preloadBullet;
    std::function<void(int slot)> loadBullets;
    std::function<void()> loadSkillsAndProps;
    std::function<void()> createTasks;
    std::function<void()> initPool;
  };

  // Fills the queue (which may already hold steps) for the stage.
  static void queue(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks);

 private:
  static void queueArmatures(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks);
  static void queueKinds(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks);
  static void queueFinish(BattleLoadQueue& queue, const Stage& stage, const Hooks& hooks);
};
