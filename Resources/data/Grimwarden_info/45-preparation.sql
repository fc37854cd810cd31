-- The battle preparation screen: its texts, the daily PVP fight limit and its pictures.

-- The messages of the start, one-key equip and the closed wingman slot, and the equip
-- button's titles.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4520, 'no_pvp_num', '今日挑战次数已用完', 'Bugünkü meydan okumalar bitti', 'No fights left today', '本日の挑戦回数を使い切りました', 'No te quedan combates hoy');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4521, 'one_key_equip', '已装备最强武器', 'En güçlü silahlar kuşanıldı', 'Strongest weapons equipped', '最強の武器を装備しました', 'Armas más fuertes equipadas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4522, 'not_open2', '僚机功能尚未开启', 'Yardımcı henüz açılmadı', 'Wingmen are not open yet', '僚機はまだ開放されていません', 'Los compañeros aún no están abiertos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4523, 'equip_des', '装备', 'Kuşan', 'Equip', '装備', 'Equipar');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4524, 'replace_des', '更换', 'Değiştir', 'Replace', '交換', 'Cambiar');

-- How many ordinary PVP fights a day may start ("pvp_change_num" counts them).
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (4520, 'PVP fights a player may start a day', 'pvp_max_change_num', '5');

-- The power digits (17 x 25 from "0") and the weapon quality badges by mark.
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (4520, 'POWER_NUM_FILE_1', 'ui/Prepare/power_num.png');
INSERT INTO "ResourcesInfo" ("id", "key", "resources_path") VALUES (4521, 'weapon_quality', 'ui/Prepare/weapon_quality_%d.png');
