-- Wingmen (id = kind x 10 + quality step, rows with one name are one kind), the behaviours each
-- carries in row order, and the behaviours' parameter rows. Wingman 330 is loaded with every
-- equipped wingman.

INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (301, 'WINGMAN_301', 1, 300, 'wingman_301', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_301_DESC', 'NATURE_FIRE', 1, 10, 1000, 100, 50, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (302, 'WINGMAN_301', 2, 0, 'wingman_301', 'battle_wait', 'wait_1', 'idle', 40, 'WINGMAN_301_DESC', 'NATURE_FIRE', 1, 10, 1500, 200, 80, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (330, 'WINGMAN_330', 1, -1, 'wingman_330', 'battle_wait', 'wait_1', 'idle', 0, 'WINGMAN_330_DESC', '', 9, 9, 0, 0, 0, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (331, 'WINGMAN_331', 1, 500, 'wingman_331', 'battle_wait', 'wait_1', 'idle', 30, 'WINGMAN_331_DESC', 'NATURE_HEAL', 2, 11, 1200, 150, 60, 'wingman_common;wingman_heal', 1, 90);

INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (1, 301, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (2, 301, 'WingmanBulletAttack', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (3, 301, 'WingmanFloating', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (4, 331, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (5, 331, 'WingmanCure', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (6, 331, 'WingmanShield', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (7, 302, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (8, 302, 'WingmanAttack', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (9, 302, 'WingmanSurround', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (10, 302, 'WingmanStrengthenUserRole', 4);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (11, 331, 'WingmanPickup', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (12, 331, 'WingmanParticle', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (13, 331, 'WingmanDeceleration', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (14, 331, 'WingmanImmuneDeceleration', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (15, 331, 'WingmanImmunePoison', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (16, 301, 'WingmanSpecialWait', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (17, 301, '', 0);

INSERT INTO "WingmanAttackInfo" ("id", "baseAtk", "growthAtk", "attackInterval", "attackAttribute", "animationName", "sound", "soundDelay") VALUES (1, 10, 2.5, 1000, 1, 'attack', 'wingman_hit', 200);
INSERT INTO "WingmanBulletAttackInfo" ("id", "baseAtk", "growthAtk", "attackInterval", "flightSpeed", "bulletName", "bulletResourcePath", "pointOffsetX", "pointOffsetY", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "animationName", "bulletScale", "randomOffsetAngle", "sound", "firedBulletsInfo_id") VALUES (1, 8, 1.5, 800, 15, 'bullet_pistol', 'armature/bullet/bullet_pistol', 20, 10, 1, 0, 0, 0, 0, 'shoot', 100, 2, 'wingman_shoot', 1);
INSERT INTO "WingmanCureInfo" ("id", "baseCure", "growthCure", "triggerRatio", "cdTime", "cureChance", "animationName", "type") VALUES (1, 50, 10.5, 50, 10000, 80, 'cure', 0);
INSERT INTO "WingmanCureInfo" ("id", "baseCure", "growthCure", "triggerRatio", "cdTime", "cureChance", "animationName", "type") VALUES (2, 30, 5, 30, 15000, 60, 'cure', 1);
INSERT INTO "WingmanDecelerationInfo" ("id", "cdTime", "animationName") VALUES (1, 20000, 'slow');
INSERT INTO "WingmanFloatingInfo" ("id", "gxResources", "animationName") VALUES (1, 'gx_float', 'float');
INSERT INTO "WingmanImmuneDecelerationInfo" ("id", "gxResources", "animationName") VALUES (1, 'gx_immune_slow', 'immune');
INSERT INTO "WingmanImmunePoisonInfo" ("id", "durationTime", "cdTime", "gxResources", "animationName") VALUES (1, 5000, 30000, 'gx_immune_poison', 'immune');
INSERT INTO "WingmanMoveInfo" ("id", "followInterval", "offsetX", "offsetY", "maxFloat ", "maxSink", "animationName") VALUES (1, 500, -60, 80, 40, 30, 'fly');
INSERT INTO "WingmanParticleInfo" ("id", "resourcePath", "boneName", "boneParentName", "showScale", "battleScale", "initialAngle") VALUES (1, 'particle/wingman_glow.plist', 'core', 'body', 80, 60, 90);
INSERT INTO "WingmanPickupInfo" ("id", "animationName", "goodsId", "gxResources", "offsetX", "offsetY", "pickupNum", "dropPropInfo_id", "pickupSound", "dropPropSound") VALUES (1, 'pickup', 1, 'gx_magnet', 0, 20, 10, 1, 'pickup', 'drop');
INSERT INTO "WingmanShieldInfo" ("id", "durationTime", "cdTime", "shieldName", "animationName") VALUES (1, 4000, 20000, 'shield', 'cast');
INSERT INTO "WingmanSpecialWaitInfo" ("id", "testingInterval", "waitChance", "animationName") VALUES (1, 5000, 60, 'dance');
INSERT INTO "WingmanSurroundInfo" ("id", "radius", "speed", "baseAtk", "growthAtk", "animationName") VALUES (1, 120, 3, 15, 3.5, 'spin');
INSERT INTO "WingmanStrengthenUserRoleInfo" ("id", "buffId", "value") VALUES (1, 1, 10);
INSERT INTO "WingmanDescribeInfo" ("id", "describeD", "describeC", "describeB", "describeA", "describeS") VALUES (1, 'D quality', 'C quality', 'B quality', 'A quality', 'S quality');
INSERT INTO "WingmanBillingInfo" ("id", "upid", "uponekey") VALUES (1, 301, 302);

-- More kinds for the wingman list: the further steps of kind 30 up to the top quality 5, the
-- single-step wingmen 321, 325 and 328 (ids 320 to 329 lead the wingmen on sale), kinds priced
-- -1 (not for sale), -2 (event only) and below -100 (a band of their own), and three kinds whose
-- names differ only by letter case, so that the list's byte order of names shows.
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (303, 'WINGMAN_301', 3, 0, 'wingman_301', 'battle_wait', 'wait_1', 'idle', 60, 'WINGMAN_301_DESC', 'NATURE_FIRE', 3, 12, 1000, 300, 110, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (304, 'WINGMAN_301', 4, 0, 'wingman_301', 'battle_wait', 'wait_1', 'idle', 80, 'WINGMAN_301_DESC', 'NATURE_FIRE', 4, 13, 2000, 400, 140, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (305, 'WINGMAN_301', 5, 0, 'wingman_301', 'battle_wait', 'wait_1', 'idle', 0, 'WINGMAN_301_DESC', 'NATURE_FIRE', 5, 14, 2500, 0, 180, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (321, 'WINGMAN_321', 1, 200, 'wingman_321', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_321_DESC', 'NATURE_ICE', 1, 10, 800, 100, 40, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (325, 'WINGMAN_325', 1, 400, 'wingman_321', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_325_DESC', 'NATURE_ICE', 1, 10, 900, 100, 45, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (328, 'WINGMAN_328', 1, 600, 'wingman_321', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_328_DESC', 'NATURE_ICE', 1, 10, 1000, 100, 50, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (341, 'WINGMAN_341', 1, -1, 'wingman_341', 'battle_wait', 'wait_1', 'idle', 30, 'WINGMAN_341_DESC', 'NATURE_WIND', 1, 10, 1200, 150, 60, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (342, 'WINGMAN_341', 2, -1, 'wingman_341', 'battle_wait', 'wait_1', 'idle', 50, 'WINGMAN_341_DESC', 'NATURE_WIND', 2, 11, 1600, 250, 90, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (351, 'WINGMAN_351', 2, -2, 'wingman_351', 'battle_wait', 'wait_1', 'idle', 30, 'WINGMAN_351_DESC', 'NATURE_EARTH', 2, 11, 1200, 150, 60, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (361, 'WINGMAN_361', 1, -150, 'wingman_361', 'battle_wait', 'wait_1', 'idle', 30, 'WINGMAN_361_DESC', 'NATURE_DARK', 1, 10, 1200, 150, 60, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (362, 'WINGMAN_361', 2, -150, 'wingman_361', 'battle_wait', 'wait_1', 'idle', 50, 'WINGMAN_361_DESC', 'NATURE_DARK', 2, 11, 1600, 250, 90, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (371, 'WINGMAN_SCOUT', 1, 700, 'wingman_371', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_SCOUT_DESC', 'NATURE_WIND', 1, 10, 1000, 120, 50, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (372, 'WINGMAN_SCOUT', 2, 0, 'wingman_371', 'battle_wait', 'wait_1', 'idle', 40, 'WINGMAN_SCOUT_DESC', 'NATURE_WIND', 2, 11, 1500, 220, 80, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (381, 'Wingman_Scout', 1, 800, 'wingman_381', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_SCOUT_DESC', 'NATURE_FIRE', 1, 10, 1000, 120, 50, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (391, 'wingman_ace', 1, 900, 'wingman_391', 'battle_wait', 'wait_1', 'idle', 20, 'WINGMAN_ACE_DESC', 'NATURE_FIRE', 1, 10, 1100, 130, 55, 'wingman_common', 0, 100);

INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (18, 303, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (19, 303, 'WingmanBulletAttack', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (20, 321, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (21, 321, 'WingmanDeceleration', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (22, 325, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (23, 325, 'WingmanShield', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (24, 328, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (25, 328, 'WingmanAttack', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (26, 371, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (27, 371, 'WingmanPickup', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (28, 381, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (29, 381, 'WingmanSurround', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (30, 391, 'WingmanMove', 1);
INSERT INTO "WingmanUseDecoratorInfo" ("id", "wingmanId", "decoratorName", "decoratorId") VALUES (31, 391, 'WingmanBulletAttack', 1);

-- Goods rows of the wingmen above (every grantable wingman is a goods of the catalogue).
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (303, 'WINGMAN_301', 1, 0, 5, 'ui/wingman/wingman_303.png', 'WINGMAN_301_DESC', 0, 4);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (304, 'WINGMAN_301', 1, 0, 5, 'ui/wingman/wingman_304.png', 'WINGMAN_301_DESC', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (305, 'WINGMAN_301', 1, 0, 5, 'ui/wingman/wingman_305.png', 'WINGMAN_301_DESC', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (321, 'WINGMAN_321', 1, 0, 5, 'ui/wingman/wingman_321.png', 'WINGMAN_321_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (325, 'WINGMAN_325', 1, 0, 5, 'ui/wingman/wingman_325.png', 'WINGMAN_325_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (328, 'WINGMAN_328', 1, 0, 5, 'ui/wingman/wingman_328.png', 'WINGMAN_328_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (341, 'WINGMAN_341', 1, 0, 5, 'ui/wingman/wingman_341.png', 'WINGMAN_341_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (342, 'WINGMAN_341', 1, 0, 5, 'ui/wingman/wingman_342.png', 'WINGMAN_341_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (351, 'WINGMAN_351', 1, 0, 5, 'ui/wingman/wingman_351.png', 'WINGMAN_351_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (361, 'WINGMAN_361', 1, 0, 5, 'ui/wingman/wingman_361.png', 'WINGMAN_361_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (362, 'WINGMAN_361', 1, 0, 5, 'ui/wingman/wingman_362.png', 'WINGMAN_361_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (371, 'WINGMAN_SCOUT', 1, 0, 5, 'ui/wingman/wingman_371.png', 'WINGMAN_SCOUT_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (372, 'WINGMAN_SCOUT', 1, 0, 5, 'ui/wingman/wingman_372.png', 'WINGMAN_SCOUT_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (381, 'Wingman_Scout', 1, 0, 5, 'ui/wingman/wingman_381.png', 'WINGMAN_SCOUT_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (391, 'wingman_ace', 1, 0, 5, 'ui/wingman/wingman_391.png', 'WINGMAN_ACE_DESC', 0, 2);

-- Traits of the wingman kinds ("showId" = the kind's first id): kind 30 has a levelled attack,
-- a health trait, a hidden trait and a trait without a number; kind 37's text is a format itself.
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (100, 100, 'WINGMAN_TRAIT_ATTACK', 301, 300, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (101, 101, 'WINGMAN_TRAIT_HEALTH', 303, 300, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (102, 102, 'WINGMAN_TRAIT_HIDDEN', 305, 300, 0);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (103, 103, 'WINGMAN_TRAIT_FLY', 301, 300, 1);
INSERT INTO "ObjCharacterInfo" ("id", "buffUpgradeInfo_id", "describe", "objId", "showId", "isShow") VALUES (104, 104, 'Pickup range +%d', 371, 370, 1);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (100, 0, 1, 10, 2.5);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (101, 0, 3, 50, 10);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (102, 0, 2, 5, 1);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (103, 0, -1, 0, 0);
INSERT INTO "BuffUpgradeInfo" ("id", "skinId", "buffId", "baseValue", "growValue") VALUES (104, 0, 4, 20, 4);
