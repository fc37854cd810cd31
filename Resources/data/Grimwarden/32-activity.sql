-- The rows of the further activity chests, one per chest, below their targets.
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (5, 3, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (6, 7, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (7, 101, 0);
