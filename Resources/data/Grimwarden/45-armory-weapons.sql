-- The new player's rows of the armory's further guns and knives: none of them owned.
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (20, 0, 1, 0, 0, 0, 20, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (21, 0, 1, 0, 0, 0, 21, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (22, 0, 1, 0, 0, 0, 22, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (23, 0, 1, 0, 0, 0, 23, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (24, 0, 1, 0, 0, 0, 24, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (253, 0, 3, 0, 0, 0, 0, 253, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (254, 0, 3, 0, 0, 0, 0, 254, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (255, 0, 3, 0, 0, 0, 0, 255, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (256, 0, 3, 0, 0, 0, 0, 256, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (257, 0, 3, 0, 0, 0, 0, 257, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (258, 0, 3, 0, 0, 0, 0, 258, 0);
