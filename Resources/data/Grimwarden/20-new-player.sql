-- The rows a new player starts with, besides the three version rows of "DataBase". The rules
-- read these rows and never insert them; rows the rules make themselves (tasks, sign-in days,
-- achievements, owned items, wingmen, mails ...) are not listed here.

-- The player row: 1000 gold and 1000 diamonds, no nickname yet, no weapon slot filled.
INSERT INTO "Player" ("id", "name", "money", "medal", "grenade", "bloodBag", "bigSkill", "equipmentSlot", "currnetWeapon", "lunpan", "isbuy", "weaponId1", "weaponId2") VALUES (1, '', 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The player service keeps the live gold, diamonds and equipment in the save dictionary: the
-- same 1000 gold and 1000 diamonds, the knife 210 in slot 0 ("weaponIdKey1") and the pistol 10
-- in slot 1 ("weaponIdKey2"); the second gun slot stays empty until a gun is bought.
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('money', '1000');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('medal', '1000');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('weaponIdKey1', '210');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('weaponIdKey2', '10');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('weaponIdKey3', '0');
-- The skin in use (0: the first skin, 1110) and the total paid so far, which gives the VIP level.
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('usingUserSkinId', '0');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('BuyCount', '0');
-- Advertising shown (1 once the player buys its removal).
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('DELETE_ADVERT', '0');

-- Tutorial progress: one row per tutorial of the sample package, not played yet (step 0), so
-- the first run goes straight into the tutorial battle of guide 1.
INSERT INTO "Guide" ("id", "guideIndex", "talkinfoid") VALUES (1, 0, 0);
INSERT INTO "Guide" ("id", "guideIndex", "talkinfoid") VALUES (2, 0, 0);
INSERT INTO "Guide" ("id", "guideIndex", "talkinfoid") VALUES (3, 0, 0);
INSERT INTO "Guide" ("id", "guideIndex", "talkinfoid") VALUES (202, 0, 0);
INSERT INTO "Guide" ("id", "guideIndex", "talkinfoid") VALUES (302, 0, 0);

-- The first stage (chapter 1, stage 1, sub-stage 1) is open from the start, with no grade; the
-- world map falls back on it.
INSERT INTO "PlayerCross" ("bcrossId", "mcrossId", "scrossId", "starCount", "isShare") VALUES (1, 1, 1, 0, 0);

-- One row per weapon of the game, owned or not (id = the weapon's goods id; wType 1 and 2 guns
-- as their GunInfo type, 3 knives). The pistol 10 is owned with a full reserve (clip 12 x 5
-- clips) and the knife 210 is owned; the others wait to be bought or unlocked.
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (10, 1, 1, 60, 0, 0, 10, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (11, 0, 1, 0, 0, 0, 11, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (110, 0, 2, 0, 0, 0, 110, 0, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (210, 1, 3, 0, 0, 0, 0, 210, 0);
INSERT INTO "PlayerWeapons" ("id", "status", "wType", "bulletNum", "level", "ssLevel", "gunInfo_id", "weaponInfo_id", "gunRecommendInfo_id") VALUES (211, 0, 3, 0, 0, 0, 0, 211, 0);

-- The weekday try-out: the knife 211 can be tried on Saturdays.
INSERT INTO "TryonWeapon" ("id", "tryonID", "dayID") VALUES (1, 211, 6);

-- One row per skin family, at its first quality step (a quality-up changes the row's skin id):
-- 1110, the skin every player starts in, is owned; 1120 is locked.
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (1, 1110, 0, 1);
INSERT INTO "UserSkin" ("id", "userSkinId", "level", "state") VALUES (2, 1120, 0, 0);

-- The two month cards (1 the card of type 16, 2 the card of type 15), never bought.
INSERT INTO "MonthCard" ("id", "status", "getNum", "year", "month", "day") VALUES (1, 0, 0, 0, 0, 0);
INSERT INTO "MonthCard" ("id", "status", "getNum", "year", "month", "day") VALUES (2, 0, 0, 0, 0, 0);

-- One row per activity chest of ActivityRewardInfo, below its target.
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (1, 1, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (2, 2, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (3, 6, 0);
INSERT INTO "PlayerActive" ("id", "activityRewardInfo_id", "state") VALUES (4, 100, 0);

-- One row per pre-battle item of ReadyInfo, none owned.
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (1, 1, 0, 1);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (2, 2, 0, 2);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (3, 3, 0, 3);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (4, 4, 0, 4);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (5, 5, 0, 5);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (6, 10, 0, 10);
INSERT INTO "PlayerReady" ("id", "readyinfoId", "number", "readyInfo_id") VALUES (7, 13, 0, 13);

-- The treasure-box slots, empty: two usable from the start, one from VIP level 1, one from 3.
INSERT INTO "PlayerTreasure" ("id", "treasureId", "openTime", "vipLevel") VALUES (1, 0, 0, 0);
INSERT INTO "PlayerTreasure" ("id", "treasureId", "openTime", "vipLevel") VALUES (2, 0, 0, 0);
INSERT INTO "PlayerTreasure" ("id", "treasureId", "openTime", "vipLevel") VALUES (3, 0, 0, 1);
INSERT INTO "PlayerTreasure" ("id", "treasureId", "openTime", "vipLevel") VALUES (4, 0, 0, 3);

-- The lobby's area locks: skins, treasure (wingmen), endless and PVP open through play; the
-- player has no name until they choose one.
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('isSkinOpen', '0');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('isWingmanOpen', '0');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('isEndlessOpen', '0');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('isPvpOpen', '0');
INSERT INTO "NavicatDictionary" ("key", "value") VALUES ('myName', '');
