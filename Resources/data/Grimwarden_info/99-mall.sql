-- The mall and the shop: six packs a page (the gold packs 1 to 4, 9 and 10; the diamond packs 5
-- to 8, 20 and 21, which pay types 20 and 21 sell), the paid market renewal and the texts of
-- the prices and month-card faces.

INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (4, 1, 'SHOP_BONUS', 40000, 30000, 200000, 200000, 1500, 1500, 0, 0, '1500');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (9, 1, 'SHOP_BONUS', 100000, 80000, 420000, 420000, 3000, 3000, 0, 0, '3000');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (10, 1, 'SHOP_BONUS', 250000, 200000, 900000, 900000, 6000, 6000, 0, 0, '6000');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (20, 2, 'SHOP_BONUS', 720, 500, 3280, 2700, 328, 49.99, 20, 120, '$49.99');
INSERT INTO "ShopInfo" ("id", "type", "desc", "moreAddCN", "moreAddEN", "usenumCN", "usenumEN", "priceCN", "priceEN", "SDKid", "morvek", "priceMark") VALUES (21, 2, 'SHOP_BONUS', 1600, 1200, 6480, 5500, 648, 99.99, 21, 121, '$99.99');

INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (5701, 'Diamonds of a paid market renewal', 'refresh_market_cost', '20');

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5701, 'rmb', '¥%.2f', '$%.2f', '$%.2f', '$%.2f', '$%.2f');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5702, 'need_rmb', '¥%.2f购买', '$%.2f satın al', 'Buy for $%.2f', '$%.2fで購入', 'Comprar por $%.2f');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5703, 'left_num', '剩余%d天', '%d gün kaldı', '%d days left', '残り%d日', 'Quedan %d días');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5704, 'award_label', '领取', 'Al', 'Claim', '受け取る', 'Recoger');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5705, 'YILINGQU', '已领取', 'Alındı', 'Claimed', '受取済み', 'Recogido');
