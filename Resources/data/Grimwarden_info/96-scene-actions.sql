-- Section 119 (map 19), where the level scripts' presentation and platforms show: the
-- developer's step "section 119" enters it from a running battle (the tour's from stage 11's).
-- It belongs to no stage (cross 0), so no stage preloads or plays it on its own. Its obstacle
-- kinds 51 to 54 and rows 806001 to 806099 of TriggerInfo are its own, so no other section
-- hears them.
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (119, 0, 19, 3, 10, 1, 1, 1, 'bj_chapter1');

-- A lift stepping on every frame of its run, an alarm post that sees 300 ahead, a veil, and a
-- lift moved by the engine.
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (51, 'lift_step', 0, 0, 0, 0, 1);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (52, 'alarm_post', 0, 300, 0, 1, 0);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (53, 'veil', 0, 0, 0, 2, 0);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (54, 'lift', 0, 0, 0, 0, 1);

-- The stepping lift goes up 120 and down again, 1 a step.
INSERT INTO "ConveyerInfo" ("id", "dir", "range", "loop", "speed") VALUES (3, 1, 120, 1, 1);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806001, 'frameEventId = "step"', 'Conveyer', 3, 1, 0, 209, 51, '', 0);
-- The alarm post, once the character comes within its sight: its lamp swings, the warning
-- flashes at its height, the view shakes (level 1) and the alarm sounds.
INSERT INTO "AnimationPlayInfo" ("id", "name") VALUES (2, 'alarm');
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806002, 'triggerRole = userRole', 'AnimationPlay', 2, 1, 0, 206, 52, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806003, 'triggerRole = userRole', 'AddWarning', 1, 1, 0, 206, 52, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806004, 'triggerRole = userRole', 'ShakeAction', 1, 1, 0, 206, 52, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806005, 'triggerRole = userRole', 'PlaySoundAction', 1, 1, 0, 206, 52, '', 0);
-- The alarm post shows on the minimap from the start (pin 3).
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806006, 'id = 52', 'ScaleMapNode', 3, 1, 0, 200, 52, '', 0);
-- The veil turns half transparent while the character walks through it, opaque after.
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806007, 'triggerRole = userRole', 'Transparent', 128, 1, 0, 201, 53, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806008, 'triggerRole = userRole', 'HideMapTransparent', 0, 1, 0, 201, 53, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806009, 'triggerRole = userRole', 'Transparent', 255, 1, 0, 211, 53, '', 0);
-- The second lift, once placed, moves up 150 and then shuttles down and up, 2 a 60th of a
-- second (its shapes and a rider follow the node).
INSERT INTO "SpriteMoveInfo" ("id", "speed", "loop", "rotation", "range", "moveType") VALUES (3, 2, 1, 90, 150, 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (806010, 'id = 54', 'SpriteMove', 3, 1, 0, 200, 54, '', 0);
