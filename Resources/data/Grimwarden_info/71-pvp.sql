-- The PVP arena: the reward tiers of the ladder's places (every place of the 10,001-row ladder
-- has one) and the weapons of the simulated opponents. An opponent of strength v carries a gun
-- of type 1 whose range selectMin to selectMax holds v (the ranges meet, so every v from 0 to
-- 100000 is covered; the strongest opponents of the ladder reach about 17000) and a knife of
-- type 2 whose range starts at or below the gun's.

INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (1, 1, 1, 2, 200, 1, 20000, 502, 5);
INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (2, 2, 10, 2, 100, 1, 10000, 501, 5);
INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (3, 11, 100, 2, 30, 1, 3000, 0, 0);
INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (4, 101, 500, 2, 15, 1, 1500, 0, 0);
INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (5, 501, 2000, 2, 5, 1, 800, 0, 0);
INSERT INTO "PVPRewardInfo" ("id", "start_rank", "end_rank", "item1_id", "item1_count", "item2_id", "item2_count", "item3_id", "item3_count") VALUES (6, 2001, 10001, 1, 300, 0, 0, 0, 0);

INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (1, 10, 1, 1, 0, 1000);
INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (2, 11, 1, 2, 1000, 3000);
INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (3, 110, 1, 3, 3000, 8000);
INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (4, 110, 1, 5, 8000, 100000);
INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (5, 210, 2, 1, 0, 100000);
INSERT INTO "PVPGunInfo" ("id", "weaponId", "type", "level", "selectMin", "selectMax") VALUES (6, 211, 2, 2, 3000, 100000);
