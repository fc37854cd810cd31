-- The second reward variant of each treasure box kind (an opened box pays one variant of its
-- kind, chosen evenly; the kind's first row gives the time a started box needs) and the rest of
-- the roulette wheel, whose rarer slots hold a box and lucky points.

INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (5, 810, 1, 1500, 4, 1, 0, 0, 0, 0, 600, 10);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (6, 811, 1, 3000, 2, 10, 3, 2, 0, 0, 1800, 20);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (7, 812, 2, 30, 503, 2, 6, 2, 0, 0, 3600, 40);
INSERT INTO "TreasureInfo" ("id", "treasureId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "openTime", "openCostDiamond") VALUES (8, 813, 1, 15000, 2, 80, 702, 3, 6, 3, 7200, 80);

INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (5, 'GOODS_BLOODBAG', 4, 2, 25, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (6, 'GOODS_BIGSKILL', 6, 1, 10, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (7, 'ROULETTE_BOX_1', 810, 1, 5, 1);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (8, 'ROULETTE_LUCKY_POINT', 802, 10, 0, 1);
