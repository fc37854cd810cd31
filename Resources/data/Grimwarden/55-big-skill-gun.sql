-- The big-skill gun (170) has its save row, as every gun of the configuration does; nobody owns
-- it: skin family 1130's big skill hands it to the character for the skill's time.
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (170, 0, 2, 0, 0, 0, 170, 0, 0);
