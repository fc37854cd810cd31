-- The armory's texts: why an item is locked, the equip and synthesis messages, and the names
-- of its further guns and knives.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52000, 'sign_get', '签到第%d天可得', '%d. gün girişte alınır', 'Sign in on day %d to get it', '%d日目のログインで入手', 'Se obtiene al iniciar sesión el día %d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52001, 'sign_gethd', '活动获得', 'Etkinlikte alınır', 'Won in events', 'イベントで入手', 'Se gana en eventos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52002, 'sign_getxb', '宝箱获得', 'Sandıktan çıkar', 'Found in chests', '宝箱から入手', 'Sale de cofres');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52003, 'cant_equip', '无法装备', 'Kuşanılamaz', 'Cannot be equipped', '装備できません', 'No se puede equipar');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52004, 'weapon_equiped', '已经装备', 'Zaten kuşanıldı', 'Already equipped', '装備済みです', 'Ya equipada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52005, 'Drone_equiped', '僚机已装备', 'Yardımcı zaten kuşanıldı', 'The drone is already in use', '僚機は装備済みです', 'El dron ya está equipado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52006, 'equip_success', '%s 装备成功', '%s kuşanıldı', '%s equipped', '%sを装備しました', '%s equipada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52007, 'no_piece', '碎片不足', 'Yeterli parça yok', 'Not enough pieces', 'かけらが足りません', 'No tienes suficientes piezas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52008, 'GUN_20', '突击步枪', 'Saldırı tüfeği', 'Assault rifle', 'アサルトライフル', 'Fusil de asalto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52009, 'GUN_21', '签到狙击枪', 'Giriş tüfeği', 'Sign-in sniper', 'ログイン狙撃銃', 'Francotirador de inicio');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52010, 'GUN_22', '贵宾机枪', 'VIP makinelisi', 'VIP machine gun', 'VIPマシンガン', 'Ametralladora VIP');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52011, 'GUN_23', '活动喷火枪', 'Etkinlik alev silahı', 'Event flamer', 'イベント火炎銃', 'Lanzallamas de evento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52012, 'GUN_24', '宝箱霰弹枪', 'Sandık pompalısı', 'Chest shotgun', '宝箱ショットガン', 'Escopeta de cofre');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52013, 'KNIFE_253', '短刀', 'Kısa bıçak', 'Short knife', '短刀', 'Cuchillo corto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52014, 'KNIFE_254', '军刀', 'Süvari kılıcı', 'Sabre', 'サーベル', 'Sable');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52015, 'KNIFE_255', '砍刀', 'Pala', 'Machete', 'マチェーテ', 'Machete');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52016, 'KNIFE_256', '签到匕首', 'Giriş hançeri', 'Sign-in dagger', 'ログインの短剣', 'Daga de inicio');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52017, 'KNIFE_257', '活动战斧', 'Etkinlik baltası', 'Event axe', 'イベントの斧', 'Hacha de evento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52018, 'KNIFE_258', '宝箱长剑', 'Sandık kılıcı', 'Chest sword', '宝箱の長剣', 'Espada de cofre');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52019, 'WINGMAN_401', '哨兵', 'Sentry', 'Sentry', 'Sentry', 'Sentry');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52020, 'WINGMAN_411', '守卫', 'Warden', 'Warden', 'Warden', 'Warden');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (52021, 'WINGMAN_421', '签到僚机', 'Sign-in drone', 'Sign-in drone', 'Sign-in drone', 'Sign-in drone');
