-- The texts of the activity centre's month-card page: each card's line, followed on a card
-- bought by its days left ("left_num").
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5920, 'month_card_desc', '月卡：每天领取钻石、道具和金币', 'Aylık kart: her gün elmas, eşya ve altın', 'Month card: diamonds, an item and gold each day', '月間カード：毎日ダイヤ、アイテム、ゴールド', 'Tarjeta mensual: diamantes, un objeto y oro cada día');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5921, 'week_card_desc', '周卡：每天领取钻石、道具和金币', 'Haftalık kart: her gün elmas, eşya ve altın', 'Week card: diamonds, an item and gold each day', '週間カード：毎日ダイヤ、アイテム、ゴールド', 'Tarjeta semanal: diamantes, un objeto y oro cada día');
