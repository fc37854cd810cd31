-- Localised texts by key ("CN" for language 1, "EN" for every other language; "TR", "JP" and
-- "SP" are carried but not shown). Ids below 1000 are the messages the rules show; 1000 on the
-- names and descriptions of the content rows.

-- Messages of the rules and services.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1, 'NEEDMONEY', '金币不足', 'Yeterli altın yok', 'Not enough gold', 'ゴールドが足りません', 'No tienes suficiente oro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (2, 'NEEDMEDAL', '钻石不足', 'Yeterli elmas yok', 'Not enough diamonds', 'ダイヤが足りません', 'No tienes suficientes diamantes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (3, 'NETERROR', '网络连接失败', 'Ağ hatası', 'Network error, please try again', 'ネットワークエラー', 'Error de red');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4, 'ADVICESUCCESS', '反馈已发送，谢谢！', 'Geri bildirim gönderildi', 'Feedback sent, thank you!', '送信しました', 'Comentario enviado, gracias');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (5, 'ADVICEFAILD', '反馈发送失败', 'Geri bildirim gönderilemedi', 'Feedback could not be sent', '送信に失敗しました', 'No se pudo enviar');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (6, 'ADVICE_NO_CONTENT', '请输入反馈内容', 'Lütfen bir metin yazın', 'Please write your feedback first', '内容を入力してください', 'Escribe tu comentario primero');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (7, 'ADVICE_TIME', '请稍后再发送', 'Lütfen biraz bekleyin', 'Please wait a moment before sending again', 'しばらくお待ちください', 'Espera un momento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (8, 'LINGQU', '领取成功', 'Alındı', 'Reward collected', '受け取りました', 'Recompensa recibida');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (9, 'NET_TIME_ERROR', '无法获取网络时间', 'Ağ saati alınamadı', 'The network time is not available', 'ネットワーク時刻を取得できません', 'La hora de red no está disponible');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (10, 'OPEN_INFERNAL_SUCCESS', '第%d章地狱模式已开启！', 'Bölüm %d cehennem modu açıldı!', 'Hell mode of chapter %d is open!', '第%d章の地獄モードが開放されました！', '¡Modo infierno del capítulo %d abierto!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (11, 'RELIVETEX_NUM', '%d钻石复活', '%d elmasla dirilt', 'Revive for %d diamonds', '%dダイヤで復活', 'Revivir por %d diamantes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (12, 'diamond_d', '%d钻石', '%d elmas', '%d diamonds', '%dダイヤ', '%d diamantes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (13, 'not_open6', '僚机功能已开启！', 'Kanat adamı açıldı!', 'Wingmen are now open!', '僚機が開放されました！', '¡Compañeros desbloqueados!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (14, 'not_open7', '皮肤功能已开启！', 'Kostümler açıldı!', 'Skins are now open!', 'スキンが開放されました！', '¡Aspectos desbloqueados!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (15, 'world_boss_reward_title', '世界BOSS奖励', 'Dünya patronu ödülü', 'World boss reward', 'ワールドボス報酬', 'Recompensa del jefe mundial');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (16, 'world_boss_reward_content', '恭喜你在世界BOSS中获得排名奖励！', 'Dünya patronu sıralama ödülün!', 'Your ranking reward from the world boss!', 'ワールドボスのランキング報酬です！', '¡Tu recompensa de clasificación del jefe mundial!');

-- Stages.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1000, 'CROSS_TUTORIAL', '新兵训练', 'Eğitim', 'Boot camp', '新兵訓練', 'Entrenamiento');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1001, 'CROSS_1_1', '边境哨所', 'Sınır karakolu', 'Border outpost', '国境の哨所', 'Puesto fronterizo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1002, 'CROSS_1_2', '废弃工厂', 'Terk edilmiş fabrika', 'Abandoned factory', '廃工場', 'Fábrica abandonada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1003, 'CROSS_1_3', '毒气峡谷', 'Zehirli kanyon', 'Poison canyon', '毒ガスの峡谷', 'Cañón venenoso');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1004, 'CROSS_1_4', '通缉要犯', 'Aranan adam', 'Most wanted', '指名手配', 'Se busca');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1005, 'CROSS_1_5', '钢铁巨兽', 'Çelik canavar', 'The iron beast', '鋼鉄の巨獣', 'La bestia de hierro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1006, 'CROSS_2_1', '沙漠前线', 'Çöl cephesi', 'Desert front', '砂漠の前線', 'Frente del desierto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1007, 'CROSS_HELL_1_1', '地狱·边境哨所', 'Cehennem: sınır karakolu', 'Hell: border outpost', '地獄・国境の哨所', 'Infierno: puesto fronterizo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1008, 'CROSS_PVP', '竞技场', 'Arena', 'Arena', '闘技場', 'Arena');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1009, 'CROSS_VIP_BOSS_1', 'VIP首领·毒蝎', 'VIP patron: akrep', 'VIP boss: the scorpion', 'VIPボス・サソリ', 'Jefe VIP: el escorpión');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1010, 'CROSS_VIP_BOSS_2', 'VIP首领·铁拳', 'VIP patron: demir yumruk', 'VIP boss: iron fist', 'VIPボス・鉄拳', 'Jefe VIP: puño de hierro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1011, 'WIN_KILL', '消灭%s个敌人', '%s düşmanı yok et', 'Defeat %s enemies', '敵を%s体倒せ', 'Derrota a %s enemigos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1012, 'WIN_REACH', '到达终点', 'Hedefe ulaş', 'Reach the end of the map', '終点に到達せよ', 'Llega al final del mapa');

-- Goods, weapons, skins and wingmen.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1100, 'GOODS_GOLD', '金币', 'Altın', 'Gold', 'ゴールド', 'Oro');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1101, 'GOODS_DIAMOND', '钻石', 'Elmas', 'Diamonds', 'ダイヤ', 'Diamantes');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1102, 'GOODS_GRENADE', '手雷', 'El bombası', 'Grenade', '手榴弾', 'Granada');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1103, 'GOODS_BLOODBAG', '血包', 'Kan torbası', 'Blood bag', '血液パック', 'Bolsa de sangre');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1104, 'GOODS_ARMOR', '护甲', 'Zırh', 'Armour', 'アーマー', 'Armadura');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1105, 'GOODS_BIGSKILL', '必杀技', 'Süper yetenek', 'Big skill charge', '必殺技', 'Carga de habilidad');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1106, 'GOODS_STONE_1', '一级强化石', 'Güç taşı I', 'Strengthening stone I', '強化石I', 'Piedra de refuerzo I');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1107, 'GOODS_STONE_2', '二级强化石', 'Güç taşı II', 'Strengthening stone II', '強化石II', 'Piedra de refuerzo II');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1108, 'GUN_10', '沙漠之鹰', 'Çöl kartalı', 'Desert hawk', 'デザートホーク', 'Halcón del desierto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1109, 'GUN_10_DESC', '可靠的手枪', 'Güvenilir bir tabanca', 'A reliable pistol', '頼れるハンドガン', 'Una pistola fiable');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1110, 'GUN_110', '突击步枪', 'Saldırı tüfeği', 'Assault rifle', 'アサルトライフル', 'Fusil de asalto');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1111, 'GUN_110_DESC', '射速快，火力猛', 'Hızlı ve güçlü', 'Fast and hard-hitting', '速射で強力', 'Rápido y contundente');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1112, 'SHESU_FAST', '射速：快', 'Atış hızı: yüksek', 'Rate of fire: fast', '連射：速い', 'Cadencia: rápida');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1113, 'KNIFE_210', '军刀', 'Süngü', 'Combat knife', 'コンバットナイフ', 'Cuchillo de combate');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1114, 'KNIFE_210_DESC', '近身利器', 'Yakın dövüş için', 'Made for close quarters', '近接戦の相棒', 'Para el cuerpo a cuerpo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1115, 'SKIN_1110', '特种兵', 'Komando', 'Commando', 'コマンドー', 'Comando');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1116, 'SKIN_1120', '猎人', 'Avcı', 'Huntsman', 'ハンター', 'Cazador');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1117, 'WINGMAN_301', '小飞侠', 'Uçan dost', 'Sky buddy', 'スカイバディ', 'Compañero aéreo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1118, 'WINGMAN_331', '医疗兵', 'Sıhhiyeci', 'Field medic', '衛生兵', 'Médico de campo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1119, 'SKILL_CRIT', '暴击提升%d%%', 'Kritik +%d%%', 'Critical chance +%d%%', 'クリティカル+%d%%', 'Crítico +%d%%');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1120, 'TRAIT_HP', '生命提升%d', 'Can +%d', 'Health +%d', '体力+%d', 'Salud +%d');

-- Tasks, tips, tutorial lines and the shop.
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1200, 'TASK_KILL', '消灭%d个敌人', '%d düşman yok et', 'Defeat %d enemies', '敵を%d体倒す', 'Derrota a %d enemigos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1201, 'TASK_WIN', '通关%d次', '%d bölüm geç', 'Win %d stages', '%d回クリア', 'Gana %d niveles');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1202, 'TIPS_RELOAD', '弹夹打空前换弹更安全', 'Şarjör bitmeden doldur', 'Reload before the clip runs dry', '弾切れ前にリロード', 'Recarga antes de vaciar el cargador');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1203, 'TIPS_GRENADE', '手雷可以清理成群的敌人', 'Bombalar kalabalığı dağıtır', 'Grenades clear crowds', '手榴弾で敵の群れを一掃', 'Las granadas despejan grupos');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1204, 'TALK_WELCOME', '欢迎来到训练营，士兵！', 'Kampa hoş geldin asker!', 'Welcome to boot camp, soldier!', 'ようこそ新兵！', '¡Bienvenido al campamento, soldado!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1205, 'TALK_MOVE', '用左边的摇杆移动', 'Sol çubukla hareket et', 'Move with the stick on the left', '左のスティックで移動', 'Muévete con la palanca izquierda');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1206, 'SHOP_BONUS', '额外赠送%d', '+%d hediye', '+%d bonus', '+%dおまけ', '+%d de regalo');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (1207, 'BUFF_ATTACK', '攻击提升%d%%', 'Saldırı +%d%%', 'Attack +%d%%', '攻撃+%d%%', 'Ataque +%d%%');
