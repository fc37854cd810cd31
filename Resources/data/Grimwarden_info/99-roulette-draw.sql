-- The roulette page: the rest of its fourteen slots (a big gold prize and a silver chest among
-- the rare ones), the three further weekly chests (five in all, opening at 10, 30, 50, 80 and
-- 120 draws a week), the names of the new slots and the texts of the week's draws and of the
-- time to the weekly reset.

INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (9, 'GOODS_STONE_3', 503, 1, 15, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (10, 'GOODS_ARMOR', 5, 2, 20, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (11, 'ROULETTE_GOLD_BIG', 1, 8000, 8, 1);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (12, 'ROULETTE_BOX_2', 811, 1, 3, 1);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (13, 'ROULETTE_PIECE', 702, 2, 12, 0);
INSERT INTO "RouletteInfo" ("id", "name", "goodsId", "goodsCount", "probability", "rare") VALUES (14, 'GOODS_STONE_1', 501, 3, 30, 0);

INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (102, 102, 50, 2, 150, 0, 0, 0, 0, 0, 0, 0, 'Fifty roulette spins');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (103, 103, 80, 1, 20000, 503, 3, 811, 1, 2, 100, 0, 'Eighty roulette spins');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (104, 104, 120, 812, 1, 2, 200, 0, 0, 0, 0, 0, 'A hundred and twenty roulette spins');

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5610, 'ROULETTE_GOLD_BIG', '大量金币', 'Bol altın', 'Gold hoard', '大量のゴールド', 'Montón de oro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5611, 'ROULETTE_BOX_2', '白银宝箱', 'Gümüş sandık', 'Silver chest', 'シルバーの宝箱', 'Cofre de plata');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5612, 'ROULETTE_PIECE', '武器碎片', 'Silah parçası', 'Weapon pieces', '武器の欠片', 'Piezas de arma');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5613, 'week_draw_value', '本周抽奖：%d次', 'Bu hafta: %d çekiliş', 'Draws this week: %d', '今週の抽選：%d回', 'Tiradas esta semana: %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5614, 'left_day_sec', '重置剩余：%d天 %s', 'Sıfırlamaya: %d gün %s', 'Resets in %d days %s', 'リセットまで：%d日 %s', 'Se reinicia en %d días %s');
