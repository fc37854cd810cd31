-- The daily-task screen: the fourth and fifth daily activity chests (the fifth chest's target is
-- the goal of the points bar) and the texts of the chests' contents.
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (4, 4, 120, 1, 4000, 501, 2, 0, 0, 2, 40, 3000, 'Daily activity 120');
INSERT INTO "ActivityRewardInfo" ("id", "type", "target", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "itemId4_pro", "desc") VALUES (5, 5, 150, 2, 60, 502, 2, 810, 1, 0, 0, 0, 'Daily activity 150');

-- The world boss screen's texts; "will_begin" takes the countdown as a text.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6100, 'world_boss_desc', '世界BOSS每日限时开放，所有玩家共同挑战，按伤害排名发放奖励。', 'Dünya patronu her gün belirli saatlerde açılır; ödüller hasar sırasına göre verilir.', 'The world boss appears once a day for a while; every player fights it and the rewards follow the damage ranking.', 'ワールドボスは毎日一定時間出現し、ダメージ順位で報酬が決まります。', 'El jefe mundial aparece una vez al día; las recompensas siguen la clasificación de daño.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6101, 'world_boss_no_open', '世界BOSS尚未开启', 'Dünya patronu henüz açılmadı', 'The world boss has not appeared yet', 'ワールドボスはまだ出現していません', 'El jefe mundial aún no ha aparecido');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6102, 'world_boss_over', '今日的世界BOSS已结束', 'Bugünkü dünya patronu bitti', 'Today''s world boss is over', '本日のワールドボスは終了しました', 'El jefe mundial de hoy ha terminado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6103, 'world_boss_dead', '世界BOSS已被击败', 'Dünya patronu yenildi', 'The world boss has been defeated', 'ワールドボスは倒されました', 'El jefe mundial ha sido derrotado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6104, 'will_begin', '%s后开启', '%s sonra açılıyor', 'Opens in %s', '%s後に開始', 'Abre en %s');
