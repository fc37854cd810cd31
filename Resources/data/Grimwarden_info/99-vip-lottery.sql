-- The VIP screen's levels 7 and 8 with their bonuses, its texts, and the wingman lottery's
-- rows, goods, texts and settings: the coupons 710 (gold ten-draw) and 720 (diamond ten-draw),
-- the chips 611 to 616 that the tenth gold single draw guarantees (count 3), the tutorial's row
-- (piece 701 x 10, weighted 0 so that only the tutorial deals it), rows weighted for one
-- currency only, and the cooldown between free gold draws ("gold_free_cd", seconds).

INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (7, 7, 800, 4998, 600, 'VIP_7', 2, 1500, 'ui/vip/diamond.png', 1, 200000, 'ui/vip/gold.png', 506, 5, 'ui/vip/stone.png', 813, 2, 'ui/vip/box.png');
INSERT INTO "VipInfo" ("id", "viplvl", "vipZdl", "needCN", "needEN", "desc", "rewords1", "rewords1Count", "rewords1url", "rewords2", "rewords2Count", "rewords2url", "rewords3", "rewords3Count", "rewords3url", "rewords4", "rewords4Count", "rewords4url") VALUES (8, 8, 1000, 9998, 1000, 'VIP_8', 2, 2000, 'ui/vip/diamond.png', 1, 300000, 'ui/vip/gold.png', 506, 10, 'ui/vip/stone.png', 813, 3, 'ui/vip/box.png');

INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (25, 7, 2, 14);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (26, 7, 4, 4);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (27, 7, 5, 35);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (28, 7, 6, 600);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (29, 8, 2, 16);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (30, 8, 4, 4);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (31, 8, 5, 40);
INSERT INTO "VipAttributeInfo" ("id", "vipId", "attribute", "attributeValue") VALUES (32, 8, 6, 800);

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5500, 'VIP_7', 'VIP7特权：每日6次VIP首领挑战，拾取金币更多', 'VIP7: günde 6 VIP patron mücadelesi, daha çok altın', 'VIP 7: six VIP boss challenges a day', 'VIP7：毎日VIPボス挑戦6回', 'VIP 7: seis desafíos de jefe VIP al día');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5501, 'VIP_8', 'VIP8特权：每日8次VIP首领挑战，拾取金币最多', 'VIP8: günde 8 VIP patron mücadelesi, en çok altın', 'VIP 8: eight VIP boss challenges a day', 'VIP8：毎日VIPボス挑戦8回', 'VIP 8: ocho desafíos de jefe VIP al día');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5502, 'UPLVL_DESC', '再充值%d钻石即可成为VIP%d', '%d elmas daha yükleyin, VIP %d olun', 'Charge %d more to reach VIP %d', 'あと%dでVIP%dになります', 'Recarga %d más para VIP %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5503, 'UPLVL_MAX_DESC', '您已达到最高VIP等级', 'En yüksek VIP seviyesindesiniz', 'You have reached the highest VIP level', '最高VIPレベルに達しました', 'Has alcanzado el nivel VIP más alto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5504, 'free_gold_ten', '抽奖券：%d', 'Kupon: %d', 'Coupons: %d', 'クーポン：%d', 'Cupones: %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5505, 'free_diamond_ten', '高级抽奖券：%d', 'Üst kupon: %d', 'Gold coupons: %d', '上級クーポン：%d', 'Cupones dorados: %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5506, 'GETDroneDEBRIS', '重复的僚机转化为%d个僚机碎片', 'Tekrarlanan yardımcılar %d parçaya dönüştü', 'Duplicate wingmen became %d wingman debris', '重複したウィングマンが破片%d個になりました', 'Los compañeros repetidos dieron %d fragmentos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5507, 'WINGMAN_CHIP', '僚机芯片', 'Yardımcı çipi', 'Wingman chip', 'ウィングマンチップ', 'Chip de compañero');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5508, 'GOLD_TEN_COUPON', '十连抽奖券', 'Onlu çekiliş kuponu', 'Ten-draw coupon', '10連クーポン', 'Cupón de diez tiradas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5509, 'DIAMOND_TEN_COUPON', '高级十连抽奖券', 'Üst onlu çekiliş kuponu', 'Gold ten-draw coupon', '上級10連クーポン', 'Cupón dorado de diez tiradas');

INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (611, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_611.png', 'WINGMAN_CHIP', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (612, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_612.png', 'WINGMAN_CHIP', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (613, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_613.png', 'WINGMAN_CHIP', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (614, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_614.png', 'WINGMAN_CHIP', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (615, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_615.png', 'WINGMAN_CHIP', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (616, 'WINGMAN_CHIP', 1, 0, 2, 'ui/props/chip_616.png', 'WINGMAN_CHIP', 0, 4);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (710, 'GOLD_TEN_COUPON', 1, 0, 2, 'ui/props/coupon_710.png', 'GOLD_TEN_COUPON', 0, 3);
INSERT INTO "GoodsInfo" ("id", "goodsName", "need_num", "medel_need", "type", "goodPath", "desc", "power", "level") VALUES (720, 'DIAMOND_TEN_COUPON', 1, 0, 2, 'ui/props/coupon_720.png', 'DIAMOND_TEN_COUPON', 0, 4);

INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (10, 611, 3, 'ui/props/chip_611.png', 0, 0, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (11, 614, 3, 'ui/props/chip_614.png', 0, 0, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (12, 616, 3, 'ui/props/chip_616.png', 0, 0, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (13, 701, 10, 'ui/props/piece_1.png', 0, 0, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (14, 4, 5, 'ui/props/prop_10002.png', 30, 15, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (15, 3, 5, 'ui/props/prop_10001.png', 30, 15, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (16, 501, 3, 'ui/props/stone_0.png', 25, 10, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (17, 371, 1, 'ui/wingman/wingman_371.png', 1, 6, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (18, 381, 1, 'ui/wingman/wingman_381.png', 0, 4, 2, 100);
INSERT INTO "LuckDrawInfo" ("id", "itemid", "number", "path", "weight_gold", "weight_diamond", "category", "scale") VALUES (19, 612, 1, 'ui/props/chip_612.png', 20, 0, 2, 100);

INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (5500, 'Seconds between two free gold draws of the wingman lottery', 'gold_free_cd', '600');

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (5500, 'card_num_file', 'ui/Treasure/card_num.png');
