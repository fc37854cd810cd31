-- The player's own leaderboard row (id 1): no nickname, power and scores 0 until the rules
-- raise them. The simulated opponents come with the leaderboard content.
INSERT INTO "Rank" ("id", "name", "flagPath", "score", "vipLevel", "endlessScore", "endlessOldScore", "endlessNum", "PVPOldRank", "PVPValue", "skinId", "worldBossValue", "worldBossScore") VALUES (1, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
