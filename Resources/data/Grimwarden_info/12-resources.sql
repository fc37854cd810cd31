-- Resource paths by key. A path with "%d" is a format its reader fills with one integer (the
-- goods id, a stone index, a speaker); "_CH" marks an image whose language variant is chosen at
-- run time.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (1, 'GOLDICON_2', 'ui/common/icon_gold_2.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (2, 'DIAMONDICON', 'ui/common/icon_diamond.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (3, 'GUIDE_TOU', 'ui/guide/head_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (4, 'LIBAO_GOLD', 'ui/giftpack/icon_gold.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (5, 'LIBAO_MEDEL', 'ui/giftpack/icon_diamond.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (6, 'PROPICON', 'ui/props/prop_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (7, 'WINGMAN_SUIPIAN_PATH', 'ui/props/wingman_debris.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (8, 'SQ', 'ui/weapon/gun_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9, 'PISTOLICON', 'ui/weapon/pistol_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (10, 'KNIFEICON', 'ui/weapon/knife_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (11, 'STONEICON', 'ui/props/stone_%d.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (12, 'SKIN_ORIGINAL_PATH', 'ui/skin/skin_1110.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (13, 'SKIN_HUNTSMAN_PATH', 'ui/skin/skin_1120.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (14, 'SKIN_ROBOT_PATH', 'ui/skin/skin_1140.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (15, 'skin_quality', 'ui/skin/quality_%d_CH.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (16, 'VIP_NUM_FILE', 'ui/zhuye/vip_num.png');
