-- The world boss's daily rewards by place, mailed once the window has closed. A row pays the
-- places down to its "target"; the rows run from the widest bound to the narrowest, so that
-- the last row covering a place is the one of that place.
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (1, 500, 1, 2000, 0, 0, 0, 0, 0, 0);
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (2, 100, 1, 5000, 0, 0, 0, 0, 0, 0);
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (3, 50, 2, 50, 1, 10000, 0, 0, 0, 0);
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (4, 10, 2, 100, 1, 20000, 503, 2, 0, 0);
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (5, 3, 2, 200, 1, 30000, 503, 3, 812, 1);
INSERT INTO "WorldBossRewardInfo" ("id", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4") VALUES (6, 1, 2, 300, 1, 50000, 503, 5, 813, 1);
