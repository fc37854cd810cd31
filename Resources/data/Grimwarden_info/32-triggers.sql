-- Triggers and the parameter rows of their actions. Rows 100001 to 100011 are the stage-bound
-- win, loss, star and goal triggers that CrossInfo rows name (left out of the registry's
-- selection); 310101 is added with every stage: a picked-up prop grants its goods.
-- Event types: obstacles 200-212, enemies 300-307 (302 a volley, 307 created), role death 401,
-- bullet explosion 701, prop picked up 800, big skill 900, allied character death 1000, gun
-- fired 1101, win 10001, one-second tick 10003, stop reached 10004, stop cleared 10005, bullet
-- broken 10006.
-- Every row has a condition: an empty condition never passes ("1 = 1" always does).
-- 100001 wins a boss stage 3.5 s after its last boss fell (event 305): the boss marker reports
-- the stop in force, never 100, so a rule on its stop could not pass.

INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100001, '1 = 1', 'WinAction', 0, 1, 0, 305, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100002, 'hp <= 0', 'LostAction', 0, 1, 0, 401, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100003, 'time = 60', 'AddStarAction', 0, 1, 0, 10003, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100004, 'stop = 3', 'WinAction', 0, 1, 0, 10005, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100005, 'frameEventId = "change"', 'ChangeTarget', 0, 1, 0, 301, -1, '', 0);
-- Stage 11's own win: the sixth enemy death of its battle wins it.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100011, 'hp <= 0', 'WinAction', 0, 6, 0, 300, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (100006, 'time < 180', 'DropProp', 1, 1, 0, 10001, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (310101, 'dropInfo.count > 0', 'DropPropAddGoods', 0, 1, 0, 800, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200001, 'xuliFull = 0', 'FiredBullets', 1, 1, 0, 1101, -1, '', 1);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200002, 'FiredBulletsInfo.bulletId > 0', 'FiredBullets', 5, 1, 0, 302, -1, '', 1);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200003, 'FiredBulletsInfo.bulletId > 0', 'FiredBullets', 2, 1, 0, 10006, -1, '', 1);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200004, 'frameEventId = "call"', 'AddEnemy', 1, 3, 0, 301, 1001, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200005, 'stop = 4', 'AddObstacles', 1, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200006, 'stop = 6', 'AddWarning', 1, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200007, 'id > 0', 'AnimationPlay', 1, 1, 0, 200, -1, 'door', 0);
-- The boss tank's turret shows broken from the end of its set-up (event 303; a part changed at
-- its creation, event 307, would be undone by the set-up that follows).
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200008, 'hp > 0', 'ChangeBone', 1, 1, 0, 303, 1501, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200009, 'speedRatio > 0', 'Conveyer', 1, 1, 0, 201, 3, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200010, 'weaponType >= 0', 'ObstUnderAttack_break', 1, 1, 0, 202, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200011, 'hp > 0', 'EquipGun', 1, 1, 0, 307, 2001, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200012, 'hp > 0', 'EquipKnife', 1, 1, 0, 307, 2001, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200013, 'hp <= 0', 'HurtRole', 1, 1, 0, 203, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200014, 'stop = 1', 'PlaySoundAction', 1, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200015, 'hp <= 0', 'RandomAction', 1, 1, 0, 300, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200016, 'time = 30', 'SetTargetValue', 1, 1, 0, 10003, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200017, 'speedRatio > 0', 'SpeedOffset', 1, 1, 0, 204, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200018, 'stop = 2', 'SpriteMove', 1, 1, 0, 10004, -1, 'platform', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200019, 'speedRatio > 0', 'HurtObst', 1, 1, 0, 205, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200020, 'stop > 0', 'AddEnemy', 2, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (200021, 'stop > 0', 'PlaySoundAction', 2, 1, 0, 10004, -1, '', 0);

INSERT INTO "AddEnemyInfo" ("id", "enemyId", "x", "y", "count", "hp", "att", "end", "wave", "move", "warnRep", "moveRep", "appear", "nature", "type") VALUES (1, 1001, 120.5, 0, 2, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0);
INSERT INTO "AddEnemyInfo" ("id", "enemyId", "x", "y", "count", "hp", "att", "end", "wave", "move", "warnRep", "moveRep", "appear", "nature", "type") VALUES (2, 1002, -200, 50, 1, 300, 20, 2, 1, 1, 500, 200, 2, 1, 10);
INSERT INTO "AddObstaclesInfo" ("id", "obstaclesId", "x", "y") VALUES (1, 1, -1, -1);
INSERT INTO "AddObstaclesInfo" ("id", "obstaclesId", "x", "y") VALUES (2, 2, 640.5, 120.25);
INSERT INTO "AddWarningInfo" ("id", "resName", "x", "y", "time") VALUES (1, 'warning', -120.5, 0, 1.5);
INSERT INTO "AnimationPlayInfo" ("id", "name") VALUES (1, 'open');
INSERT INTO "ChangeBoneInfo" ("id", "boneType", "boneName", "resName") VALUES (1, 1, 'turret', 'boss_turret_broken');
INSERT INTO "ConveyerInfo" ("id", "dir", "range", "loop", "speed") VALUES (1, 2, 300, 1, 2);
INSERT INTO "ConveyerInfo" ("id", "dir", "range", "loop", "speed") VALUES (2, -1, 120, 0, 1);
INSERT INTO "EquipGunInfo" ("id", "gunId", "level", "strengthen", "skinId", "boneName") VALUES (1, 110, 2, 1, 1110, 'hand_gun');
INSERT INTO "EquipKnifeInfo" ("id", "knifeId", "boneName") VALUES (1, 210, 'hand_knife');
INSERT INTO "HurtRoleInfo" ("id", "natureType", "weaponType") VALUES (1, 1, 2);
INSERT INTO "PlaySoundInfo" ("id", "loop", "resName") VALUES (1, 0, 'alarm');
-- The rain plays once per start: its trigger runs at every stop and from kills, and a looping
-- sound would add one more endless loop with each start.
INSERT INTO "PlaySoundInfo" ("id", "loop", "resName") VALUES (2, 0, 'rain');
INSERT INTO "RandomActionInfo" ("id", "type", "weight", "triggerInfo_id") VALUES (1, 1, 70, 200020);
INSERT INTO "RandomActionInfo" ("id", "type", "weight", "triggerInfo_id") VALUES (2, 1, 30, 200021);
INSERT INTO "SetTargetValueInfo" ("id", "name", "value", "type", "targetName") VALUES (1, 'hp', '0', 1, 'enemy_1');
INSERT INTO "SetTargetValueInfo" ("id", "name", "value", "type", "targetName") VALUES (2, 'resName', '"door_open"', 3, 'obstacle_2');
INSERT INTO "SpeedOffsetInfo" ("id", "speedOffset", "slide") VALUES (1, 50, 1);
INSERT INTO "SpriteMoveInfo" ("id", "speed", "loop", "rotation", "range", "moveType") VALUES (1, 2.5, 1, 90, 200, 0);
INSERT INTO "SpriteMoveInfo" ("id", "speed", "loop", "rotation", "range", "moveType") VALUES (2, 4, 0, 0, 120, 11);
INSERT INTO "DebrisInfo" ("id", "resName", "count", "maxIndex") VALUES (1, 'debris_crate', 6, 3);
INSERT INTO "DebrisInfo" ("id", "resName", "count", "maxIndex") VALUES (2, 'debris_barrel', 4, 2);
