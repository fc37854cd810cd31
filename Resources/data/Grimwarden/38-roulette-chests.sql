-- The rows of the third to fifth roulette chests, below their targets.
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (10, 102, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (11, 103, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (12, 104, 0);
