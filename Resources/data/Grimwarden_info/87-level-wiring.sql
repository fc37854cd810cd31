-- The map-end stop of stage 11 (stop 150 of map 11): a warning when the last stand begins and
-- a crate of supplies once it is cleared. Rows 800100 to 800149.

INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800100, 'stop = 150', 'AddWarning', 1, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (800101, 'stop = 150', 'AddObstacles', 1, 1, 0, 10005, -1, '', 0);
