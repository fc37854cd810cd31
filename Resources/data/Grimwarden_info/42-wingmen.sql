-- Wingmen (id = kind x 10 + quality step, rows with one name are one kind), the behaviours each
-- carries in row order, and the behaviours' parameter rows. Wingman 330 is loaded with every
-- equipped wingman.

INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (301, 'WINGMAN_301', 1, 300, 'wingman_301', 'battle_wait', 'wait', 'idle', 20, 'WINGMAN_301_DESC', 'NATURE_FIRE', 1, 10, 1000, 100, 50, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (302, 'WINGMAN_301', 2, 0, 'wingman_301', 'battle_wait', 'wait', 'idle', 40, 'WINGMAN_301_DESC', 'NATURE_FIRE', 1, 10, 1500, 200, 80, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (330, 'WINGMAN_330', 1, -1, 'wingman_330', 'battle_wait', 'wait', 'idle', 0, 'WINGMAN_330_DESC', '', 9, 9, 0, 0, 0, 'wingman_common', 0, 100);
INSERT INTO "WingmanInfo" ("id", "name", "qualityType", "price", "resourceName", "battleWaitAnimation", "simpleWaitAnimation", "complexWaitAnimation", "debrisNumber", "c_desc", "natureDesc", "first_order", "end_order", "upPrice", "uplevePrice", "upzdl", "publicResource", "isZhiliao", "scale") VALUES (331, 'WINGMAN_331', 1, 500, 'wingman_331', 'battle_wait', 'wait', 'idle', 30, 'WINGMAN_331_DESC', 'NATURE_HEAL', 2, 11, 1200, 150, 60, 'wingman_common;wingman_heal', 1, 90);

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
