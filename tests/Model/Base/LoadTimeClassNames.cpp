/*
 * Holds the class names the registry tests check against ClassFactory, split into labelled groups,
 * and a separate list of name prefixes. Each of the two functions builds its list on the first
 * call and afterwards returns a reference to that same constant object, so callers share one copy.
 * The names are literals except for the configuration group, which comes from
 * config_test::configurationTables() when the groups are built.
 */
#include "Model/Base/LoadTimeClassNames.h"

#include "Model/Config/ConfigTableNames.h"

namespace registry_test {

// A class that begins or stops registering itself at load needs its name added to or removed from
// one of these groups, because a missing name and a surplus name both break the rule in the
// header.
const std::vector<NameGroup>& builtGroups() {
  // A local static is filled on the first call, not before, so configurationTables() runs only
  // once and only when the groups are asked for.
  static const std::vector<NameGroup> groups = {
      {"record base", {"ModelBase"}},
      {"configuration records", config_test::configurationTables()},
      {"save and leaderboard records",
       {"DataBase",
        "Guide",
        "Item",
        "MonthCard",
        "NavicatDictionary",
        "PVPRecord",
        "Player",
        "PlayerAchievement",
        "PlayerActive",
        "PlayerCross",
        "PlayerDownloadRes",
        "PlayerLoginRewords",
        "PlayerMarket",
        "PlayerOnLine",
        "PlayerPay",
        "PlayerProps",
        "PlayerReady",
        "PlayerReturnTask",
        "PlayerRoulette",
        "PlayerTask",
        "PlayerTreasure",
        "PlayerWeapons",
        "Rank",
        "Shop",
        "SynchronousData",
        "TryonWeapon",
        "UserSkin",
        "VipDekaronCount",
        "Wingman"}},
      {"server records built",
       {"Advice", "CDKey", "IntBaseNet", "Mail", "StringBaseNet", "UpdateSQL", "ArrayBaseNet_CDKey",
        "ArrayBaseNet_Mail", "ArrayBaseNet_NavicatDictionary", "ArrayBaseNet_NoticeInfo",
        "ArrayBaseNet_NoticeItemInfo", "ArrayBaseNet_RouletteInfo", "ArrayBaseNet_SwitchsInfo",
        "ArrayBaseNet_SynchronousData", "ArrayBaseNet_UpdateSQL"}},
      {"props",
       {"BloodBagProp", "BloodProp", "BulletProp", "DiamondProp", "GoldProp", "GrenadeProp",
        "Jinghun1Prop", "Jinghun2Prop", "Jinghun4Prop", "SpProp", "StrengThenProp", "TimeProp",
        "VampireProp", "WeaponChipProp", "WingmanChipProp"}},
      {"debris", {"ElementShellSprite"}},
      {"bullet behaviours",
       {"BulletAsphaltBombAction", "BulletBombAction", "BulletBrokeAction", "BulletCollisionAction",
        "BulletFlyStuntAction", "BulletFollowAction", "BulletParticle", "BulletShellAction"}},
      {"bullets", {"FireBullet", "LaserBullet"}},
      {"enemy movement behaviours",
       {"EnemyActionOneWayPatrol", "EnemyActionParachute", "EnemyActionPathFind",
        "EnemyActionPatrol", "EnemyActionPatrolChuan", "EnemyActionWalk", "NpcActionWalk"}},
      {"enemy attack behaviours",
       {"EnemyActionAimGun", "EnemyActionAttack", "EnemyActionBulletAttack",
        "EnemyActionBulletAttackChuan", "EnemyActionGunAttack", "EnemyActionMoveAttack"}},
      {"enemy support behaviours",
       {"EnemyActionAddArmature", "EnemyActionAddBuff", "EnemyActionCure", "EnemyActionTransform",
        "EnemyActionWait"}},
      {"boss and special enemy behaviours",
       {"EnemyAction100", "EnemyAction1020", "EnemyAction1040_1", "EnemyAction1040_2",
        "EnemyAction2002", "EnemyAction30", "EnemyAction70", "EnemyAction90"}},
      {"wingmen", {"WingmanBase", "WingmanMove", "WingmanParticle", "WingmanSpecialWait"}},
      {"wingman attack and support decorators",
       {"WingmanAttack", "WingmanBulletAttack", "WingmanCure", "WingmanDeceleration",
        "WingmanFloating", "WingmanImmuneDeceleration", "WingmanImmunePoison", "WingmanPickup",
        "WingmanShield", "WingmanStrengthenUserRole", "WingmanSurround"}},
  };
  // The reference stays valid until static objects are destroyed at program exit, so callers need
  // no copy.
  return groups;
}

// Each entry ends in an underscore and is only the front part of a name. A bare "Enemy_" must
// therefore not appear in builtGroups().
const std::vector<std::string>& baseKeys() {
  static const std::vector<std::string> keys = {"Bullet_", "ElementBloodSprite_",
                                                "ElementBodySprite_", "Prop_", "Enemy_"};
  return keys;
}

}  // namespace registry_test
