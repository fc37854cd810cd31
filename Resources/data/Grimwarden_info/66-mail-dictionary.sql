-- The texts of the returning-player tasks (their "desKey").
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1600, 'RETURN_LOGIN', '回归登录', 'Geri dön', 'Come back to the game', 'ゲームに戻る', 'Vuelve al juego');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1601, 'RETURN_ONLINE_30', '在线30分钟', '30 dakika çevrimiçi ol', 'Play for 30 minutes', '30分間プレイ', 'Juega 30 minutos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1602, 'RETURN_ONLINE_60', '在线60分钟', '60 dakika çevrimiçi ol', 'Play for 60 minutes', '60分間プレイ', 'Juega 60 minutos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1603, 'RETURN_WIN_2', '通关2次关卡', '2 bölüm kazan', 'Win 2 stages', 'ステージを2回クリア', 'Gana 2 fases');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1604, 'RETURN_WIN_5', '通关5次关卡', '5 bölüm kazan', 'Win 5 stages', 'ステージを5回クリア', 'Gana 5 fases');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1605, 'RETURN_PVP_3', '竞技场胜利3次', '3 PVP savaşı kazan', 'Win 3 arena battles', 'アリーナで3回勝利', 'Gana 3 combates de arena');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1606, 'RETURN_BOSS_2', '击败2个首领', '2 boss yen', 'Defeat 2 bosses', 'ボスを2体倒す', 'Derrota a 2 jefes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1607, 'RETURN_TASKS_2', '完成2个其他任务', '2 görev tamamla', 'Complete 2 other tasks', '他の任務を2つ達成', 'Completa 2 misiones más');
