-- The new player's rows of the knives beside the combat knife: none of them owned yet.
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (220, 0, 3, 0, 0, 0, 0, 220, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (230, 0, 3, 0, 0, 0, 0, 230, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (240, 0, 3, 0, 0, 0, 0, 240, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (250, 0, 3, 0, 0, 0, 0, 250, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (251, 0, 3, 0, 0, 0, 0, 251, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (252, 0, 3, 0, 0, 0, 0, 252, 0);
