-- The properties panel and the improvement dialogs: gun 11's skills by star (a clip skill of
-- buff 37, a crit skill unlocked at star 3, the crit line), knife 210's two skills, gun 11's
-- strengthen steps 3 (chance 0, refund 10 to 50 % of 10 stones) and 4 (chance 100, diamonds,
-- equal refund percentages: its last level), and the dialogs' texts. Knife 210 has no level-up
-- offer: an offer row of a weapon is also one of the weapon value packs.
INSERT INTO "GunSkillInfo" ("id", "icon", "name", "desc", "level", "buffId", "buffValue") VALUES (5301, 'ui/skill/clip.png', 'SKILL_AMMO_NAME', 'SKILL_AMMO', 0, 37, 0);
INSERT INTO "GunSkillInfo" ("id", "icon", "name", "desc", "level", "buffId", "buffValue") VALUES (5302, 'ui/skill/clip.png', 'SKILL_AMMO_NAME', 'SKILL_AMMO', 1, 37, 5);
INSERT INTO "GunSkillInfo" ("id", "icon", "name", "desc", "level", "buffId", "buffValue") VALUES (5303, 'ui/skill/clip.png', 'SKILL_AMMO_NAME', 'SKILL_AMMO', 2, 37, 10);
INSERT INTO "GunSkillInfo" ("id", "icon", "name", "desc", "level", "buffId", "buffValue") VALUES (5304, 'ui/skill/crit.png', 'SKILL_CRIT_NAME', 'SKILL_CRIT', 0, 2, 0);
INSERT INTO "GunSkillInfo" ("id", "icon", "name", "desc", "level", "buffId", "buffValue") VALUES (5305, 'ui/skill/crit.png', 'SKILL_CRIT_NAME', 'SKILL_CRIT', 1, 2, 8);
INSERT INTO "GunHaveSkillInfo" ("id", "gunId", "star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId", "star5_skillId", "position") VALUES (5301, 11, 5301, 5302, 5302, 5303, 5303, 5303, 1);
INSERT INTO "GunHaveSkillInfo" ("id", "gunId", "star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId", "star5_skillId", "position") VALUES (5302, 11, 5304, 5304, 5304, 5305, 5305, 5305, 2);
INSERT INTO "GunHaveSkillInfo" ("id", "gunId", "star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId", "star5_skillId", "position") VALUES (5303, 11, 1, 1, 2, 2, 3, 3, 3);
INSERT INTO "GunHaveSkillInfo" ("id", "gunId", "star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId", "star5_skillId", "position") VALUES (5304, 210, 2, 2, 3, 3, 3, 3, 1);
INSERT INTO "GunHaveSkillInfo" ("id", "gunId", "star0_skillId", "star1_skillId", "star2_skillId", "star3_skillId", "star4_skillId", "star5_skillId", "position") VALUES (5305, 210, 5304, 5304, 5305, 5305, 5305, 5305, 2);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (5301, 11, 3, 18, 3000, 10, 0, 0, 10, 50);
INSERT INTO "StrengthenInfo" ("id", "weaponId", "ssLevel", "ssAtt", "ssMoney", "ssNumber", "ssDiamond", "ssChance", "ssMinRePer", "ssMaxRePer") VALUES (5302, 11, 4, 24, 4000, 10, 5, 100, 20, 20);
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5301, 'SKILL_AMMO_NAME', '扩容弹匣', 'Geniş şarjör', 'Extended clip', '拡張マガジン', 'Cargador ampliado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5302, 'SKILL_AMMO', '弹匣容量+%d', 'Şarjör +%d', 'Clip +%d', 'マガジン+%d', 'Cargador +%d');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5303, 'UNLIMITED', '无限', 'Sınırsız', 'Unlimited', '無限', 'Ilimitado');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5304, 'weapon_level_max', '武器已达最高等级', 'Silah en yüksek seviyede', 'This weapon is at its highest level', '武器は最高レベルです', 'Esta arma está al máximo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5305, 'wingman_level_max', '僚机已达最高等级', 'Kanat adamı en yüksek seviyede', 'This drone is at its highest level', 'ドローンは最高レベルです', 'Este dron está al máximo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5306, 'strengthen_success', '强化成功', 'Güçlendirme başarılı', 'Strengthened!', '強化成功', '¡Reforzada!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5307, 'strengthen_max', '已满级', 'En yüksek', 'Max', '最大', 'Máx.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5308, 'SYNTHESISOTIP', '强化石不足', 'Yeterli taş yok', 'Not enough stones', '強化石が足りません', 'No tienes suficientes piedras');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5309, 'SYNTHESISOFFAILURE', '强化失败，返还%d个%s', 'Başarısız: %d %s geri verildi', 'It failed: %d %s came back', '失敗：%d個の%sが戻りました', 'Falló: vuelven %d %s');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5310, 'SYNTHESISO', '合成了%d个%s', '%d %s birleştirildi', 'Fused %d %s', '%d個の%sを合成', 'Fusionadas %d %s');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5311, 'ZHILIAO', '治疗', 'İyileştirme', 'Healing', '回復', 'Curación');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5312, 'SHANGHAI', '伤害', 'Hasar', 'Damage', 'ダメージ', 'Daño');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5313, 'SKILL_CRIT_NAME', '鹰眼', 'Keskin göz', 'Keen eye', '鷹の目', 'Ojo de halcón');
