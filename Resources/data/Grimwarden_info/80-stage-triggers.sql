-- The general triggers the tutorial stage (1) and stage 11 play with, besides their own win,
-- loss and goal rows 100001 to 100003 and row 310101 (32-triggers.sql). Rows 800001 to 800099.
-- Between them the conditions use every operator: && || >= <= != !> !< == = < > + - * / ^.

-- A wave at the second and fifth stop.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800001, 'stop = 2 || stop = 5', 'AddEnemy', 2, 1, 0, 10004, -1, '', 0);
-- The boss escort at stop 7 for a good run.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800002, 'stop == 7 && score >= 500', 'AddEnemy', 1, 1, 0, 10004, -1, '', 1);
-- Every second kill of a non-grunt drops props.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800003, 'hp <= 0 && id != 1001', 'DropProp', 1, 2, 0, 300, -1, '', 0);
-- The alarm each whole minute.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800004, 'time / 60 * 60 = time && time > 0', 'PlaySoundAction', 1, 1, 0, 10003, -1, '', 0);
-- The warning sign from 110 s to 125 s.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800005, 'time + 10 !< 120 && time !> 125', 'AddWarning', 1, 1, 0, 10003, -1, '', 0);
-- A lift that carries a role at a steady frame rate (lifts only: obstacle kind 3).
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800006, 'speedRatio ^ 2 < 4', 'Conveyer', 2, 1, 0, 204, 3, '', 0);
-- The door plays on once it has opened.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800007, 'movementId == "open"', 'AnimationPlay', 1, 1, 0, 208, -1, 'door', 0);
-- A trap hurts the player it touches.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800008, 'frameEventId = "hit" && triggerRole = userRole', 'HurtRole', 1, 1, 0, 212, -1, '', 0);
-- A fully charged shot fires the charged volley.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800009, 'xuliFull', 'FiredBullets', 2, 1, 0, 1101, -1, '', 2);
-- A half-broken turret shows its damage.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800010, 'hp * 2 < 100 && weaponType != 3', 'ChangeBone', 1, 1, 0, 202, -1, '', 0);
-- A cleared third stop with points opens the way.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800011, 'stop >= 3 && score - 100 > 0', 'SetTargetValue', 1, 1, 0, 10005, -1, '', 0);
-- A barrel bursts into pieces.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800012, 'hp <= 0', 'ObstUnderAttack_break', 2, 1, 0, 203, -1, '', 0);
-- The allied character's death sounds the alarm.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800013, 'hp <= 0', 'PlaySoundAction', 1, 1, 0, 1000, -1, '', 0);
-- Every fourth kill heals the character by 15 % of its health.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800014, 'hp <= 0', 'AddUserHp', 15, 4, 0, 300, -1, '', 0);
-- A broken crate (obstacle kind 1) holds a rifle to try.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800015, 'hp <= 0', 'TryGun', 110, 1, 0, 203, 1, '', 0);
