-- The treasure hub's answer when its boxes tab is still locked, and the notice band's line.

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5600, 'not_open8', '宝箱功能尚未开启', 'Sandıklar henüz açılmadı', 'Treasure boxes are not open yet', '宝箱はまだ開放されていません', 'Los cofres aún no están abiertos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5601, 'try_message', '试玩版本：所有武器免费体验！', 'Deneme sürümü: tüm silahları ücretsiz deneyin!', 'Trial version: try every weapon for free!', '体験版：すべての武器を無料でお試し！', 'Versión de prueba: ¡prueba todas las armas gratis!');
