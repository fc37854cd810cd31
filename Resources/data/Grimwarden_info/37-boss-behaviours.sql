-- The warlord of stage 15 (kind 1040) and the runner it sends (kind 100), with their numbered
-- behaviours: the warlord drops rocks (obstacle 1040), rains bullets (bullet 3090), summons
-- runners, guards and heals; the runner charges at the character and bursts. Behaviour rows
-- 3701 to 3799.

INSERT INTO "EnemyInfo" ("id", "goodsInfo_id", "hp", "bodyType", "displaySight", "sightPos", "dodge", "hitRate", "enemyType", "headImage", "offsetZOrder", "isFly", "speed", "att", "fightoffRes", "rigidityRes", "warnRep", "warnRepY", "activeDegree", "moveRep", "score", "gold", "nature", "appear", "move", "bellowSound", "deadSound", "underAttackSound", "resName", "name", "c_desc", "dropConfigType", "dropChance", "dropCountMin", "dropCountMax", "jingYaAnm", "gunDeadAnm", "knifeDeadAnm", "grenadeDeadAnm", "fireDeadAnm", "unattackAnm", "banTurn", "waitAnmName", "bodyCount", "jumpAnm", "jump2Anm") VALUES (1040, 0, 3000, 0, 1, 0.5, 0, 0, 1, 'ui/head/boss_warlord.png', 1, 0, 2, 30, 10, 0, 900, 300, 100, 500, 800, 100, 0, 0, 1, 'boss_bellow', 'boss_dead', 'boss_hit', 'boss_warlord', 'Warlord', 'The boss of stage 15', 3, 100, 3, 5, '', 'dead', 'dead', 'dead', 'dead', 'unattack', 0, 'wait', 0, '', '');
INSERT INTO "EnemyInfo" ("id", "goodsInfo_id", "hp", "bodyType", "displaySight", "sightPos", "dodge", "hitRate", "enemyType", "headImage", "offsetZOrder", "isFly", "speed", "att", "fightoffRes", "rigidityRes", "warnRep", "warnRepY", "activeDegree", "moveRep", "score", "gold", "nature", "appear", "move", "bellowSound", "deadSound", "underAttackSound", "resName", "name", "c_desc", "dropConfigType", "dropChance", "dropCountMin", "dropCountMax", "jingYaAnm", "gunDeadAnm", "knifeDeadAnm", "grenadeDeadAnm", "fireDeadAnm", "unattackAnm", "banTurn", "waitAnmName", "bodyCount", "jumpAnm", "jump2Anm") VALUES (100, 0, 40, 0, 1, 0.5, 0, 0, 0, 'ui/head/drone.png', 2, 1, 30, 20, 100, 0, 500, 400, 100, 400, 5, 0, 0, 0, 1, '', 'drone_dead', 'drone_hit', 'enemy_kamikaze', 'Runner', 'Bursts where it meets you', 0, 0, 0, 0, '', 'dead_gun', 'dead_knife', 'dead_grenade', 'dead_fire', '', 0, 'wait', 0, '', '');

-- The warlord drops its rocks first; the rain, the summon and the guard wait for its anger.
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3701, 1040, 0, 'EnemyAction1040_2', 0, 0, 0, 9.0);
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3702, 1040, 0, 'EnemyAction1020', 0, 14, 8, 6.0);
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3703, 1040, 0, 'EnemyAction1040_1', 0, 16, 10, 12.0);
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3704, 1040, 0, 'EnemyAction30', 0, 20, 10, 15.0);
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3705, 1040, 0, 'EnemyAction90', 0, 0, 0, 20.0);
INSERT INTO "EnemyHaveActionInfo" ("id", "enemyId", "needLevel", "enemyActionName", "actionId", "needAnger", "consumeAnger", "cdTime") VALUES (3706, 100, 0, 'EnemyAction100', 0, 0, 0, 0);

INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (1040, 'boss_rock', 150, 0, 0, 1, 0);

INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (3090, 0, 0.15, 1, 0, '', 'bullet_rain', 'Rain of fire', '', 40, 'bullet_common', 0);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (3701, 3090, 'BulletCollisionAction', 1);
