-- The names of the roulette slots that hold a treasure box and lucky points. (The drop bounds
-- of the four box kinds, "chest1_pro" to "chest4_pro", are in the shared dictionary.)

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1650, 'ROULETTE_BOX_1', '青铜宝箱', 'Bronz sandık', 'Bronze chest', 'ブロンズの宝箱', 'Cofre de bronce');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1651, 'ROULETTE_LUCKY_POINT', '幸运值', 'Şans puanı', 'Lucky points', 'ラッキーポイント', 'Puntos de suerte');
