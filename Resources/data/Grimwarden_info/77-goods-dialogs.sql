-- Texts and settings of the goods-received dialogs and the item details popup.

-- The skill lines of the details popup ("need_star" is a printf format of the stars).
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2200, 'skill_1', '未解锁', 'Kilitli', 'Locked', '未解放', 'Bloqueada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2201, 'skill_5', '已解锁', 'Açık', 'Unlocked', '解放済み', 'Desbloqueada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2202, 'need_star', '需要%d星解锁', 'Açmak için %d yıldız', 'Needs %d stars to unlock', '解放に星%d個', 'Necesita %d estrellas');

-- The font of the styled texts.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (840, 'Font of the styled texts of the details popup', 'FONTSNAME0', 'Arial');
