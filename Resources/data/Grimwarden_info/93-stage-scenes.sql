-- Stage 11's scripted scenes, rows 810001 to 810099. Every hit knocks splinters out of the
-- crate (obstacle kind 1; row 200010); when it breaks it bursts (row 800012), leaves the battle
-- with its shapes and names, and a wave of three riflemen stands where it was. Enemy volleys
-- (event 302) are fired by row 200002; volley row 7 is the fan of five the developer's
-- `volley` step raises.

INSERT INTO "AddEnemyInfo" ("id", "enemyId", "x", "y", "count", "hp", "att", "end", "wave", "move", "warnRep", "moveRep", "appear", "nature", "type") VALUES (3, 1001, 40, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (810001, 'hp <= 0', 'AddEnemy', 3, 1, 0, 203, 1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (810002, 'hp <= 0', 'ObstDestroy', 7, 1, 0, 203, 1, '', 1);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (7, 4, 5, 700, 30, 40, 0, 5, 10, 10, 0, 60, 250, 0, 0, 'qiang_enemy', 0, 0, 100);
