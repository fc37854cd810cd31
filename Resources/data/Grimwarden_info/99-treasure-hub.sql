-- The treasure hub's answer when its boxes tab is still locked.

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5600, 'not_open8', '宝箱功能尚未开启', 'Sandıklar henüz açılmadı', 'Treasure boxes are not open yet', '宝箱はまだ開放されていません', 'Los cofres aún no están abiertos');
