-- Mends of the sample content that long random plays found.

-- The drone (kind 1003) flies by path-finding; the driving behaviour it also had hangs the
-- vehicle's wheel on a bone a drone has not got, so it goes.
DELETE FROM "EnemyHaveActionInfo" WHERE "id" = 15;

-- Map 11 places obstacle kinds 8 and 30 beside its crate and barrel: a strong crate (8) and a
-- fuel drum that bursts wider and harder than the barrel (30).
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (8, 'crate', 400, 0, 0, 1, 0);
INSERT INTO "ObstaclesInfo" ("id", "resName", "hp", "range", "att", "zorder", "isConveyer") VALUES (30, 'barrel', 150, 200, 120, 1, 0);
