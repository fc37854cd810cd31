-- The battle's result dialogs: the texts of the victory dialog's first-clear unlocks, the card
-- draw's refusals, the stage-failed dialog's offers (formatted with the count bought), and the
-- grade pictures of the victory dialog (a format filled with the grade, 1 to 5).
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9500, 'not_open9', '宝箱功能已开启！', 'Sandıklar açıldı!', 'Treasure boxes are now open!', '宝箱が開放されました！', '¡Cofres desbloqueados!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9501, 'OPEN_ENDLESS_SUCCESS', '无尽模式已开启！', 'Sonsuz mod açıldı!', 'Endless mode is now open!', 'エンドレスモードが開放されました！', '¡Modo infinito desbloqueado!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9502, 'OPEN_PVP_SUCCESS', '竞技场已开启！', 'Arena açıldı!', 'The arena is now open!', 'アリーナが開放されました！', '¡Arena desbloqueada!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9503, 'CARDOVER', '这一排的卡牌已经抽完了', 'Bu sıradaki kartlar bitti', 'No more picks in this row', 'この列はもう引けません', 'No quedan elecciones en esta fila');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9504, 'CARDEMPTY', '这一排没有可抽的奖励', 'Bu sırada ödül kalmadı', 'No prizes are left in this row', 'この列に残りの賞品はありません', 'No quedan premios en esta fila');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9505, 'BUYGRENADE', '获得手雷x%d', '%d el bombası alındı', 'Got %d grenades', '手榴弾を%d個獲得', 'Has conseguido %d granadas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9506, 'BUYBLOODBAG', '获得血包x%d', '%d kan torbası alındı', 'Got %d blood bags', '血液パックを%d個獲得', 'Has conseguido %d bolsas de sangre');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9507, 'BUYBIGSKILL', '获得大招x%d', '%d büyük beceri alındı', 'Got %d big-skill charges', '必殺技を%d回獲得', 'Has conseguido %d cargas de habilidad');

INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (9500, 'WIN_RANK', 'ui/Settlement/Settlement_Rank_%d.png');
