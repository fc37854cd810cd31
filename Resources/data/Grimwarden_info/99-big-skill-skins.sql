-- The big skill's kind by skin family, through the traits every skin of the family carries
-- (hidden from the skin's trait lines): 1120 stealth for 5 s (buff 300), 1130 the big-skill
-- gun (buff 301), 1140 wind for 6 s (buff 302), 1150 the skill sprites for 8 s (buff 303). The
-- first skin, 1110, keeps the skill sprites without a set time.
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1950, 1120, 300, 5, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1951, 1130, 301, 1, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1952, 1140, 302, 6, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1953, 1150, 303, 8, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1950, 1950, 'SKIN_TRAIT_POWER', 1120, 1120, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1951, 1951, 'SKIN_TRAIT_POWER', 1130, 1130, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1952, 1952, 'SKIN_TRAIT_POWER', 1140, 1140, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1953, 1953, 'SKIN_TRAIT_POWER', 1150, 1150, 0);
