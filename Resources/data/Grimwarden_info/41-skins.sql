-- Character skins (families share id / 10; the last digit is the quality step), their art,
-- the look of each gun per skin art, the traits of skin families and wingmen and their buffs.

INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1110, 1110, 0, 1111, 0, 1, 200, 1, 10, 500, 1000, 100, 200, 20, 10, 100, 1191, 'SKIN_1110');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1111, 1110, 1, 1112, 0, 1, 250, 1, 15, 800, 1200, 120, 240, 24, 12, 120, 1191, 'SKIN_1110');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1120, 1120, 0, 1121, 600, 1, 300, 1, 20, 800, 1100, 110, 260, 26, 10, 50, 1192, 'SKIN_1120');
INSERT INTO "UserSkinInfo" ("id", "userSkinImageId", "quality", "upQualityId", "buyPrice", "buyPriceType", "upQualityPrice", "upQualityPriceType", "upQualityNeedSoul", "upLevelPrice", "hp", "hpGrowth", "grenadeDamage", "grenadeDamageGrowth", "armorGrowth", "armor", "soulId", "desc") VALUES (1121, 1120, 1, 1122, 0, 1, 350, 1, 25, 1000, 1300, 130, 300, 30, 14, 140, 1192, 'SKIN_1120');

INSERT INTO "UserSkinImageInfo" ("id", "name", "desc", "res", "icon", "image", "bigRes", "bigEffect", "grenade", "grenadeAngle", "grenadeSpeed", "grenadeAirdropSpeed", "grenadeOffsetX", "grenadeOffsetY", "winFireworks", "knifeEffect", "knifeAttackEffect", "jianbangBone", "skillName", "skillDesc") VALUES (1110, 'SKIN_1110', 'SKIN_1110_DESC', 'hero_1110', 'ui/skin/icon_1110.png', 'ui/skin/skin_1110.png', 'big_1110', 'big_skill', 'grenade_1110', 45, 10, 5, 20, 60, 0, 'knife_effect', 'knife_attack_effect', 'shoulder', 'SKILL_1110', 'SKILL_1110_DESC');
INSERT INTO "UserSkinImageInfo" ("id", "name", "desc", "res", "icon", "image", "bigRes", "bigEffect", "grenade", "grenadeAngle", "grenadeSpeed", "grenadeAirdropSpeed", "grenadeOffsetX", "grenadeOffsetY", "winFireworks", "knifeEffect", "knifeAttackEffect", "jianbangBone", "skillName", "skillDesc") VALUES (1120, 'SKIN_1120', 'SKIN_1120_DESC', 'hero_1120', 'ui/skin/icon_1120.png', 'ui/skin/skin_1120.png', 'big_1120', 'big_skill_2', 'grenade_1120', 50, 12, 6, 20, 60, 1, 'knife_effect_2', 'knife_attack_effect_2', 'shoulder', 'SKILL_1120', 'SKILL_1120_DESC');

INSERT INTO "UserSkinGunInfo" ("id", "gunId", "skinImageId", "res", "sparkImageName", "sparkArmatureName", "sparkXuliName", "shiftingX1", "shiftingY1", "shiftingX2", "shiftingY2", "shiftingX3", "shiftingY3") VALUES (1, 10, 1110, 'gun_10', 'spark_pistol.png', 'spark_pistol', '', 1600, 200, 1650, 200, 1700, 250);
INSERT INTO "UserSkinGunInfo" ("id", "gunId", "skinImageId", "res", "sparkImageName", "sparkArmatureName", "sparkXuliName", "shiftingX1", "shiftingY1", "shiftingX2", "shiftingY2", "shiftingX3", "shiftingY3") VALUES (2, 110, 1110, 'gun_110', 'spark_rifle.png', 'spark_rifle', 'spark_rifle_xuli', 2000, 200, 2050, 200, 2100, 250);
INSERT INTO "UserSkinGunInfo" ("id", "gunId", "skinImageId", "res", "sparkImageName", "sparkArmatureName", "sparkXuliName", "shiftingX1", "shiftingY1", "shiftingX2", "shiftingY2", "shiftingX3", "shiftingY3") VALUES (3, 10, 1120, 'gun_10', 'spark_pistol.png', 'spark_pistol', '', 1650, 200, 1700, 200, 1750, 250);
INSERT INTO "UserSkinGunInfo" ("id", "gunId", "skinImageId", "res", "sparkImageName", "sparkArmatureName", "sparkXuliName", "shiftingX1", "shiftingY1", "shiftingX2", "shiftingY2", "shiftingX3", "shiftingY3") VALUES (4, 110, 1120, 'gun_110', 'spark_rifle.png', 'spark_rifle', 'spark_rifle_xuli', 2050, 200, 2100, 200, 2150, 250);

INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (1, 1, 'SKIN_TRAIT_ARMOR', 1110, 1110, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (2, 2, 'BUFF_ATTACK', 1111, 1110, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (3, 3, 'WINGMAN_TRAIT', 0, 330, 1);

INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1, 1110, 5, 10, 2);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (2, 1111, 1, 10, 0.5);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (3, 0, -1, 0, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (4, 0, 3, 50, 10);

INSERT INTO "UserSkinHasCharacterInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (1, 1110, 4, 100, 20.5);
INSERT INTO "UserSkinCharacterInfo" ("id", "name", "characterDesc", "valueCount") VALUES (1, 'Toughness', 'More health per level', 1);
