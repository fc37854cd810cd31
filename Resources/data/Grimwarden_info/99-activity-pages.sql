-- The texts of the activity centre's pages: each month card's line (on a card bought, followed by
-- its days left, "left_num"), and the spending tiers' targets.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5920, 'month_card_desc', '月卡：每天领取钻石、道具和金币', 'Aylık kart: her gün elmas, eşya ve altın', 'Month card: diamonds, an item and gold each day', '月間カード：毎日ダイヤ、アイテム、ゴールド', 'Tarjeta mensual: diamantes, un objeto y oro cada día');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5921, 'week_card_desc', '周卡：每天领取钻石、道具和金币', 'Haftalık kart: her gün elmas, eşya ve altın', 'Week card: diamonds, an item and gold each day', '週間カード：毎日ダイヤ、アイテム、ゴールド', 'Tarjeta semanal: diamantes, un objeto y oro cada día');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5922, 'need_cost_diamond', '累计消费%d钻石', 'Toplam %d elmas harca', 'Spend %d diamonds in total', '合計%dダイヤを使う', 'Gasta %d diamantes en total');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5923, 'need_cost_rmb', '累计充值%s', 'Toplam %s yükle', 'Top up %s in total', '合計%sチャージ', 'Recarga %s en total');
