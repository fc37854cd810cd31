-- The news banner's texts: the line shapes "gongxi_1", "gongxi_2" and "gongxi_3" take a name and
-- two texts, their pieces one number or text each, "gongxi_3_4" a grade and a name.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4700, 'gongxi_1', '恭喜%s在%s中获得了%s！', 'Tebrikler %s: %s ona %s getirdi!', 'Congratulations %s: %s brought %s!', 'おめでとう%s：%sで%sを獲得！', '¡Enhorabuena %s: %s trajo %s!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4701, 'gongxi_1_1', '轮盘', 'çark', 'the roulette', 'ルーレット', 'la ruleta');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4702, 'gongxi_1_2', '僚机抽奖', 'yardımcı çekilişi', 'the wingman draw', '僚機ガチャ', 'el sorteo de escoltas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4703, 'gongxi_1_3', '关卡翻牌', 'bölüm kartı', 'a stage card draw', 'ステージカード', 'una carta de fase');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4704, 'gongxi_1_4', '活动奖励', 'etkinlik ödülü', 'the event rewards', 'イベント報酬', 'los premios del evento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4705, 'gongxi_2', '恭喜%s的%s%s！', 'Tebrikler %s: %s %s!', 'Congratulations %s: %s %s!', 'おめでとう%s：%sが%s！', '¡Enhorabuena %s: %s %s!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4706, 'gongxi_2_1', '强化到了+%d', '+%d güçlendirildi', 'was strengthened to +%d', '+%dに強化', 'se reforzó a +%d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4707, 'gongxi_2_2', '升到了%d级', '%d. seviyeye çıktı', 'reached level %d', 'レベル%dに到達', 'llegó al nivel %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4708, 'gongxi_2_3', '升到了%s级品质', '%s kalitesine çıktı', 'reached grade %s', '%sランクに到達', 'llegó al grado %s');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4709, 'gongxi_3', '恭喜%s在%s中%s！', 'Tebrikler %s: %s içinde %s!', 'Congratulations %s: in %s, %s!', 'おめでとう%s：%sで%s！', '¡Enhorabuena %s: en %s, %s!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4710, 'gongxi_3_1', '达成了%s', '%s ulaşıldı', 'reached %s', '%sを達成', 'alcanzó %s');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4711, 'gongxi_3_2', '取得了胜利', 'bir zafer kazandı', 'won a fight', '勝利した', 'ganó un combate');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4712, 'gongxi_3_3', '升到了第%d名', '%d. sıraya yükseldi', 'climbed to place %d', '%d位に上昇', 'subió al puesto %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4713, 'gongxi_3_4', '%s级%s', '%s sınıfı %s', 'a grade %s %s', '%sランクの%s', 'grado %s: %s');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4714, 'ENDLESSCROSSNAME', '无尽模式', 'sonsuz mod', 'the endless mode', 'エンドレスモード', 'el modo sin fin');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4715, 'duizhan', '竞技场', 'arena', 'the arena', 'アリーナ', 'la arena');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4716, 'world_boss_msg', '世界BOSS将在%d分钟后出现！', 'Dünya patronu %d dakika sonra geliyor!', 'The world boss arrives in %d minutes!', 'ワールドボスまであと%d分！', '¡El jefe mundial llega en %d minutos!');
