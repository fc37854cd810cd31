-- The texts of the daily tasks drawn from the task levels 3 to 12: their descriptions (the goal
-- count filled in) and hints (the count still to go filled in).

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1500, 'TASK_KILL_ANY', '消灭%d个敌人（任意）', '%d düşman yok et (herhangi)', 'Defeat %d enemies of any kind', '任意の敵を%d体倒す', 'Derrota a %d enemigos de cualquier tipo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1501, 'TASK_WEAPON_LEVEL', '升级武器%d次', 'Silahı %d kez yükselt', 'Level up a weapon %d times', '武器を%d回強化', 'Sube de nivel un arma %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1502, 'TASK_BATTLE', '完成%d场战斗', '%d savaş bitir', 'Finish %d battles', '%d回戦闘を終える', 'Termina %d batallas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1503, 'TASK_SHARE', '分享游戏%d次', 'Oyunu %d kez paylaş', 'Share the game %d times', 'ゲームを%d回シェア', 'Comparte el juego %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1504, 'TASK_MONTH_CARD', '领取月卡奖励%d次', 'Aylık kart ödülünü %d kez al', 'Collect the month card reward %d times', '月額カードの報酬を%d回受け取る', 'Recoge la recompensa de la tarjeta mensual %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1505, 'TASK_WINGMAN_LEVEL', '升级僚机%d次', 'Yardımcıyı %d kez yükselt', 'Level up a wingman %d times', '僚機を%d回強化', 'Sube de nivel un compañero %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1506, 'TASK_SKIN_LEVEL', '升级皮肤%d次', 'Kostümü %d kez yükselt', 'Level up a skin %d times', 'スキンを%d回強化', 'Sube de nivel un aspecto %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1507, 'TASK_STAGE_WIN', '通关%d个关卡', '%d bölüm kazan', 'Win %d stages', '%dステージクリア', 'Gana %d niveles');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1508, 'TASK_STAGE_GRADE', '以最高评价通关%d次', '%d bölümü en yüksek notla geç', 'Win %d stages with the top grade', '最高評価で%d回クリア', 'Gana %d niveles con la nota máxima');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1509, 'TASK_STRENGTHEN', '强化武器%d次', 'Silahı %d kez güçlendir', 'Strengthen a weapon %d times', '武器を%d回強化する', 'Refuerza un arma %d veces');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1510, 'TASK_WINGMAN_DRAW', '招募僚机%d次', '%d kez yardımcı çek', 'Draw %d wingmen', '僚機を%d回招募', 'Recluta %d compañeros');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1511, 'TASK_TREASURE_DRAW', '开启宝藏%d次', '%d kez hazine aç', 'Open %d treasures', '宝を%d回開ける', 'Abre %d tesoros');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1512, 'TASK_ENDLESS', '无尽模式达到第%d波', 'Sonsuz modda %d. dalgaya ulaş', 'Reach wave %d in endless mode', 'エンドレスで第%dウェーブに到達', 'Llega a la oleada %d en modo infinito');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1513, 'TIPS_WEAPON_LEVEL', '还差%d次升级', '%d yükseltme kaldı', '%d more level-ups to go', 'あと%d回の強化', 'Faltan %d mejoras');
