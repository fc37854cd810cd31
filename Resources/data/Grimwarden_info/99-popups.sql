-- Upgrade offers a new player can be delivered (purchase kind 26, pay type 17, by the order
-- texts 310 to 312): the pistol 10 the new player holds in slot 1, the skin 1110 it wears, and
-- the wingman 301. And the texts of the power-up and VIP-up popups and the get-stronger hub.
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7310, 0, 'ORDER_UPGRADE_310', 10, 0, 0, 0, 310);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7311, 0, 'ORDER_UPGRADE_311', 1110, 0, 0, 0, 311);
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (7312, 0, 'ORDER_UPGRADE_312', 301, 0, 0, 0, 312);

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (61001, 'buy_over', '礼包已全部购买', 'Tüm paketler satın alındı', 'Every pack is bought already', 'すべてのパックを購入済みです', 'Ya compraste todos los paquetes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (61002, 'RELATEDTIPS1', '升级已到账', 'Yükseltme teslim edildi', 'Your upgrade has arrived', 'アップグレードが届きました', 'Tu mejora ha llegado');
