-- The mail screen's texts (the ages are formats of one whole number) and the gift pack of the
-- sample mail that yields seven goods: offer 4801, not shown in any shop, names pack 4802,
-- whose seven slots are the shop's pack entries 1 to 7.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9480, 'day_ago', '%d天前', '%d gün önce', '%d days ago', '%d日前', 'hace %d días');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9481, 'hour_ago', '%d小时前', '%d saat önce', '%d hours ago', '%d時間前', 'hace %d horas');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9482, 'min_ago', '%d分钟前', '%d dakika önce', '%d min ago', '%d分前', 'hace %d min');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9483, 'now', '刚刚', 'Az önce', 'Just now', 'たった今', 'Ahora mismo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9484, 'no_mail', '只能删除已读且无附件的邮件', 'Yalnızca okunmuş ve boş posta silinebilir', 'Only a read mail without goods can be deleted', '既読で添付のないメールだけ削除できます', 'Solo se borra un correo leído y sin objetos');
INSERT INTO "TriggerGiftBagInfo" ("id", "gift_id", "dec", "weaponid", "isshow", "billingId", "check_next", "morvek") VALUES (4801, 4802, 'MAIL_SEVEN_PACK', 0, 0, 0, 0, 0);
INSERT INTO "GiftBagInfo" ("id", "title", "billing_id", "timeline", "priceRmb", "priceDollar", "originNumRmb", "originNumDollar", "desc1", "desc2", "path", "ismedel", "medel_need", "addVip", "zhekou", "priceMark", "item1", "item2", "item3", "item4", "item5", "item6", "item7") VALUES (4802, 1, 0, 1, 0, 0, 0, 0, 'MAIL_SEVEN_PACK', 'MAIL_SEVEN_PACK', 'ui/giftpack/value_CH.png', 0, 0, 0, 0, '', 1, 2, 3, 4, 5, 6, 7);
