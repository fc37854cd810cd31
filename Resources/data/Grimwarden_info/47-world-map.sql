-- The world map and its preparation panel: the names of chapters 7 to 10 and the map's refusals
-- and notices (the PVP limit and texts come with the preparation screen's).

-- Chapter names (chapters 1 to 6 come with the ranking texts).
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47101, 'CROSSNAME7', '第七章', 'Bölüm 7', 'Chapter 7', '第7章', 'Capítulo 7');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47102, 'CROSSNAME8', '第八章', 'Bölüm 8', 'Chapter 8', '第8章', 'Capítulo 8');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47103, 'CROSSNAME9', '第九章', 'Bölüm 9', 'Chapter 9', '第9章', 'Capítulo 9');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47104, 'CROSSNAME10', '第十章', 'Bölüm 10', 'Chapter 10', '第10章', 'Capítulo 10');

-- Refusals and notices of the map and its panel.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47110, 'OPEN_INFERNAL_TIP', '通关本章普通难度后开启地狱难度', 'Cehennem zorluğu, bu bölümün normal zorluğu bitince açılır', 'Hell difficulty opens once this chapter is cleared on normal', '通常難易度をクリアすると地獄難易度が開きます', 'La dificultad infernal se abre al superar este capítulo en normal');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47111, 'UNLOCKSUCCESS', '解锁成功：', 'Kilit açıldı: ', 'Unlocked: ', 'アンロック：', 'Desbloqueado: ');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47113, 'skin_level_max', '皮肤已达最高等级', 'Kostüm en yüksek seviyede', 'This skin is at its highest level', 'スキンは最高レベルです', 'Este aspecto ya está al nivel máximo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (47115, 'map_not_ready', '该关卡尚未开放', 'Bu bölüm henüz hazır değil', 'This stage is not ready yet', 'このステージはまだ準備中です', 'Esta fase aún no está lista');

-- The dictionary texts the map reads.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (47101, 'Refusal of a hell chapter that is not open', 'OPEN_INFERNAL_TIP', 'Hell difficulty opens once this chapter is cleared on normal');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (47102, 'Start of the notice of newly unlocked weapons', 'UNLOCKSUCCESS', 'Unlocked: ');
