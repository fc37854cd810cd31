-- The random pools: the rest of the pre-battle item pool (10 to 12 raise the attack with a
-- pistol, 13 to 15 with a gun, by "coefficient" per cent; drawn by "chance"), more cards of the
-- card draw after a won stage, and the rest of the wingman lottery (categories 0 and 1 are the
-- free draw; goods 310 to 360 the wingman rows; diamond weight 5 above goods 310 the diamond
-- pick).
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (11, 'READY_PISTOL_2', 0, 0, 25, 25, 'READY_PISTOL_DESC', 2);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (12, 'READY_PISTOL_3', 0, 0, 10, 40, 'READY_PISTOL_DESC', 2);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (14, 'READY_GUN_2', 0, 0, 25, 30, 'READY_GUN_DESC', 2);
INSERT INTO "ReadyInfo" ("id", "name", "price", "currencyType", "chance", "coefficient", "c_desc", "type") VALUES (15, 'READY_GUN_3', 0, 0, 10, 50, 'READY_GUN_DESC', 2);

INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (11, 7, 3, 0, 30);
INSERT INTO "CrossDrawInfo" ("id", "goodsid", "goodscount", "type", "probability") VALUES (12, 5, 20, 1, 40);

INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (5, 1, 500, 'ui/draw/gold.png', 60, 0, 0, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (6, 3, 2, 'ui/draw/grenade.png', 40, 10, 0, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (7, 4, 2, 'ui/draw/bloodbag.png', 40, 10, 1, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (8, 302, 1, 'ui/draw/wingman_302.png', 2, 8, 3, 80);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (9, 330, 1, 'ui/draw/wingman_330.png', 0, 5, 3, 80);
