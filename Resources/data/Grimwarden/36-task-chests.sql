-- The rows of the fourth and fifth daily activity chests, below their targets.
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (8, 4, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (9, 5, 0);
