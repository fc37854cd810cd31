-- The rest of the goods catalogue, so that every goods the sample package can grant has a row
-- for the goods dialog (name, icon, level): the stones and pieces of every weapon class, the
-- two middle treasure boxes, the first chapter's weapons, the wingmen and the skins. The
-- currencies, the battle items and the first stones, pieces and boxes are in 21-shop.sql.
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (503, 'GOODS_STONE_3', 1, 30, 2, 'ui/props/stone_2.png', 'GOODS_STONE_3', 0, 4);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (504, 'GOODS_STONE_4', 1, 60, 2, 'ui/props/stone_3.png', 'GOODS_STONE_4', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (505, 'GOODS_STONE_5', 1, 120, 2, 'ui/props/stone_4.png', 'GOODS_STONE_5', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (506, 'GOODS_STONE_6', 1, 240, 2, 'ui/props/stone_5.png', 'GOODS_STONE_6', 0, 5);
-- Pieces of the weapon classes 0 (the pistols and the first knife) and 3 to 5.
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (703, 'PIECE_3', 1, 30, 2, 'ui/props/piece_3.png', 'PIECE_3', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (704, 'PIECE_4', 1, 40, 2, 'ui/props/piece_4.png', 'PIECE_4', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (705, 'PIECE_5', 1, 50, 2, 'ui/props/piece_5.png', 'PIECE_5', 0, 5);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (811, 'BOX_2', 1, 0, 2, 'ui/treasure/box_2.png', 'BOX_2', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (812, 'BOX_3', 1, 0, 2, 'ui/treasure/box_3.png', 'BOX_3', 0, 4);
-- The first chapter's weapons (a weapon's goods id is its id).
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (10, 'GUN_10', 1, 0, 4, 'ui/weapon/gun_10.png', 'GUN_10_DESC', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (11, 'GUN_11', 1, 0, 4, 'ui/weapon/gun_11.png', 'GUN_11_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (110, 'GUN_110', 1, 0, 4, 'ui/weapon/pistol_110.png', 'GUN_110_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (210, 'KNIFE_210', 1, 0, 3, 'ui/weapon/knife_210.png', 'KNIFE_210_DESC', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (211, 'KNIFE_211', 1, 0, 3, 'ui/weapon/knife_211.png', 'KNIFE_211_DESC', 0, 3);
-- Wingmen (kind = id / 10, quality step = id % 10).
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (301, 'WINGMAN_301', 1, 0, 5, 'ui/wingman/wingman_301.png', 'WINGMAN_301_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (302, 'WINGMAN_301', 1, 0, 5, 'ui/wingman/wingman_302.png', 'WINGMAN_301_DESC', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (330, 'WINGMAN_330', 1, 0, 5, 'ui/wingman/wingman_330.png', 'WINGMAN_330_DESC', 0, 2);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (331, 'WINGMAN_331', 1, 0, 5, 'ui/wingman/wingman_331.png', 'WINGMAN_331_DESC', 0, 3);
-- Character skins.
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (1110, 'SKIN_1110', 1, 0, 8, 'ui/skin/skin_1110.png', 'SKIN_1110', 0, 1);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (1120, 'SKIN_1120', 1, 0, 8, 'ui/skin/skin_1120.png', 'SKIN_1120', 0, 3);
