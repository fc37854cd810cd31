-- The higher quality steps of both skin families, the traits they add and the trait texts.

INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1112, 1110, 2, 1113, 0, 1, 300, 1, 20, 1250, 1400, 140, 280, 28, 14, 140, 1191, 'SKIN_1110');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1113, 1110, 3, 1114, 0, 1, 400, 1, 25, 1500, 1600, 160, 320, 32, 16, 160, 1191, 'SKIN_1110');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1114, 1110, 4, 0, 0, 1, 0, 1, 0, 1800, 1800, 180, 360, 36, 18, 180, 1191, 'SKIN_1110');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1122, 1120, 2, 1123, 0, 1, 400, 1, 30, 1200, 1500, 150, 340, 34, 16, 160, 1192, 'SKIN_1120');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1123, 1120, 3, 1124, 0, 1, 450, 1, 35, 1400, 1700, 170, 380, 38, 18, 180, 1192, 'SKIN_1120');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1124, 1120, 4, 0, 0, 1, 0, 1, 0, 1700, 1900, 190, 420, 42, 20, 200, 1192, 'SKIN_1120');

INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1900, 1900, 'SKIN_TRAIT_GRENADE', 1112, 1110, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1901, 1901, 'TRAIT_HP', 1113, 1110, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1902, 1902, 'SKIN_TRAIT_POISON', 1114, 1110, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1903, 1903, 'SKIN_TRAIT_POWER', 1110, 1110, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1904, 1904, 'SKIN_TRAIT_ARMOR', 1120, 1120, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1905, 1905, 'SKIN_TRAIT_GRENADE', 1120, 1120, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1906, 1906, 'BUFF_ATTACK', 1121, 1120, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1907, 1907, 'SKIN_TRAIT_POWER', 1120, 1120, 0);

INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1900, 1112, 4, 20, 4);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1901, 1113, 3, 100, 20.5);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1902, 1114, 0, 0, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1903, 1110, 41, 50, 10);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1904, 1120, 5, 20, 4);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1905, 1120, 4, 30, 5);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1906, 1121, 1, 15, 1.5);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1907, 1120, 41, 60, 12);

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1900, 'SKIN_TRAIT_ARMOR', '护甲提升%d%%', 'Zırh +%d%%', 'Armour +%d%%', '装甲+%d%%', 'Armadura +%d%%');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1901, 'SKIN_TRAIT_GRENADE', '手雷伤害提升%d%%', 'El bombası hasarı +%d%%', 'Grenade damage +%d%%', '手榴弾ダメージ+%d%%', 'Daño de granada +%d%%');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1902, 'SKIN_TRAIT_POISON', '免疫毒素', 'Zehre bağışık', 'Immune to poison', '毒無効', 'Inmune al veneno');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1903, 'SKIN_TRAIT_POWER', '战力提升%d', 'Güç +%d', 'Power +%d', '戦力+%d', 'Poder +%d');
