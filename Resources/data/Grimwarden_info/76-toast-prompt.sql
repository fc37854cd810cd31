-- Texts of the buy and choice prompts and of the lobby's locked arena.

-- The in-battle buy offers, read from the configuration dictionary: the price in diamonds,
-- then (all but the ammunition offer) the count bought.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (820, 'Buy prompt when the guns run out of ammunition: price', 'BUYTIPS3', 'Out of ammunition! Refill every gun for %d diamonds?');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (821, 'Buy prompt for grenades: price, count', 'BUYTIPS4', 'Spend %d diamonds on %d grenades?');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (822, 'Buy prompt for blood bags: price, count', 'BUYTIPS4_1', 'Spend %d diamonds on %d blood bags?');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (823, 'Buy prompt for big-skill charges: price, count', 'BUYTIPS4_2', 'Spend %d diamonds on %d big-skill charges?');

-- The choice prompts, the early box opening (the price twice), the world boss cool-down (the
-- price) and the one-button prompt's OK.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2100, 'Prompt_2', '你的战力低于本关推荐战力，仍要出战吗？', 'Gücün bu bölümün önerilen gücünün altında. Yine de savaşılsın mı?', 'Your power is below this stage''s recommended power. Fight anyway?', '戦力がこのステージの推奨戦力に届きません。それでも出撃しますか？', 'Tu poder está por debajo del recomendado. ¿Luchar de todos modos?');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2101, 'vip_qiandao', 'VIP等级不足，无法领取双倍签到奖励。仍要签到吗？', 'VIP seviyen çift ödül için yetmiyor. Yine de giriş yapılsın mı?', 'Your VIP level is too low for the double sign-in reward. Sign in anyway?', 'VIPレベルが足りず、2倍報酬を受け取れません。それでもサインインしますか？', 'Tu nivel VIP no basta para la recompensa doble. ¿Firmar de todos modos?');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2102, 'try_gungiftbag', '试用结束后枪械将被收回，购买礼包即可永久拥有。', 'Deneme silahı geri alınacak. Paketi alırsan senin olur.', 'The trial gun goes back when the trial ends. Buy its pack to keep it.', 'お試し銃は試用後に回収されます。パックを買えばずっと使えます。', 'El arma de prueba se devuelve al acabar. Compra su paquete para quedártela.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2103, 'diamond_open_box', '花费%d钻石立即打开宝箱？（每剩余6分钟1钻石，共%d钻石）', 'Kutuyu şimdi %d elmasla aç? (Kalan her 6 dakika 1 elmas: toplam %d)', 'Open the box now for %d diamonds? (1 diamond for every 6 minutes left: %d in all)', '%dダイヤで今すぐ開けますか？（残り6分ごとに1ダイヤ、計%dダイヤ）', '¿Abrir la caja ya por %d diamantes? (1 por cada 6 minutos restantes: %d en total)');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2104, 'world_boss_cd', '花费%d钻石清除冷却，立即再次挑战？', 'Bekleme süresini %d elmasla bitir ve yeniden savaş?', 'Spend %d diamonds to end the cool-down and challenge the boss again?', '%dダイヤでクールダウンを終え、すぐに再挑戦しますか？', '¿Gastar %d diamantes para acabar la espera y volver a luchar?');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2105, 'sure', '确定', 'Tamam', 'OK', 'OK', 'Aceptar');

-- The lobby's arena button while the arena is not open yet.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2106, 'not_open4', '竞技场尚未开启', 'Arena henüz açılmadı', 'The arena is not open yet', 'アリーナはまだ開放されていません', 'La arena aún no está abierta');
