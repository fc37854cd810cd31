-- The tutorial's steps and dialogue lines, the loading tips, the rule texts and the
-- downloadable resource packs. Tutorial 1 is the first-run battle.

-- Step 1: the first frame: nothing shows; the battle screen takes the next step.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (101, 1, 1, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
-- Step 2: the greeting, two lines, each tap advances.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (102, 1, 2, 1, 1, '', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
-- Step 3: the joystick (its node has no size: the hand takes the stick's rectangle): only it
-- takes touches; touching it moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (103, 1, 3, 3, 0, 'operationNode', 0, '', '90,90,160,160', 2, 0, 1, 1, 0, 0, 0, 0);
-- Step 4: two seconds of walking.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (104, 1, 4, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 2000, 0, 0);
-- Step 5: the fire button (by its rectangle, as the joystick).
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (105, 1, 5, 4, 0, 'shootNode', 0, '', '664,50,100,100', 1, 0, 1, 1, 0, 0, 0, 0);
-- Step 6: an enemy falling moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (106, 1, 6, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
-- Step 7: praise; a tap moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (107, 1, 7, 5, 1, '', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
-- Step 8: the jump button, the hand turned to point down at it.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (108, 1, 8, 6, 0, 'jumpControl', 0, 'jumpControl', '', 1, 180, 1, 1, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (109, 1, 9, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1500, 0, 0);
-- Step 10: the melee button.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (110, 1, 10, 7, 0, 'combatControl', 0, 'combatControl', '', 1, 0, 1, 1, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (111, 1, 11, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
-- Step 12: the weapon switch.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (112, 1, 12, 8, 0, 'switchControl', 0, 'switchControl', '', 1, 0, 1, 1, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (113, 1, 13, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
-- Step 14: the blood pack, the hand turned to point down at it.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (114, 1, 14, 9, 0, 'healingControl', 0, 'healingControl', '', 1, 180, 1, 1, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (115, 1, 15, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
-- Step 16: an enemy falling moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (116, 1, 16, 10, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (117, 1, 17, 11, 0, '', 0, '', '', 0, 0, 0, 0, 0, 2500, 0, 0);
-- Step 18: the grenade button shows; a tap moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (118, 1, 18, 12, 1, 'grenadeControl', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
-- Step 19: the health bar (replaced by the HUD's own: by its rectangle), pointed at from below.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (119, 1, 19, 13, 1, '', 0, '', '195,440,205,35', 1, 0, 0, 0, 1, 0, 0, 0);
-- Step 20: the gold count.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (120, 1, 20, 14, 1, '', 0, 'moneyLabel', '', 1, 0, 0, 0, 1, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (121, 1, 21, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
-- Step 22: the stage goal (its corner node has no size: by its rectangle).
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (122, 1, 22, 15, 1, '', 0, '', '462,440,288,30', 1, 0, 0, 0, 1, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (123, 1, 23, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
-- Step 24: a grenade thrown at once; an enemy falling moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (124, 1, 24, 16, 0, '', 0, 'grenadeControl', '', 3, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (125, 1, 25, 17, 1, '', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (126, 1, 26, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 1000, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (127, 1, 27, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 500, 0, 0);
-- Step 28: the way out: the next section starting moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (128, 1, 28, 18, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
-- Step 29: the armoury.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (129, 1, 29, 19, 1, '', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
-- Step 30: trying the trial gun moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (130, 1, 30, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
-- Step 31: walking on to the yard's gate (its stop, 98, runs NextGuide).
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (131, 1, 31, 21, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
-- Step 32: the send-off.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (132, 1, 32, 20, 1, '', 0, '', '', 0, 0, 0, 0, 1, 0, 0, 0);
-- Step 33: the end: the start screen follows.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (133, 1, 33, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (5, 2, 1, 0, 0, 'weaponControl', 0, 'weaponControl', '', 1, 0, 1, 0, 0, 0, 0, 1);

INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (1, 1, 1, 'TALK_WELCOME', 2);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (2, 2, 2, 'TALK_INTRO', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (3, 2, 2, 'TALK_MOVE', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (4, 2, 2, 'TALK_FIRE', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (5, 2, 2, 'TALK_NICE', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (6, 2, 2, 'TALK_JUMP', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (7, 2, 2, 'TALK_MELEE', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (8, 2, 2, 'TALK_SWITCH', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (9, 2, 2, 'TALK_HEAL', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (10, 2, 2, 'TALK_CLEAR', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (11, 2, 2, 'TALK_ONWARD', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (12, 2, 2, 'TALK_GRENADE', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (13, 2, 2, 'TALK_HEALTH', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (14, 2, 2, 'TALK_GOLD', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (15, 2, 2, 'TALK_GOAL', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (16, 2, 2, 'TALK_THROW', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (17, 1, 1, 'TALK_BOOM', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (18, 2, 2, 'TALK_EXIT', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (19, 2, 2, 'TALK_ARMOURY', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (20, 1, 1, 'TALK_READY', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (21, 2, 2, 'TALK_TRYIT', 0);

-- The tutorial's dialogue texts (TALK_WELCOME and TALK_MOVE are with the other texts).
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4301, 'TALK_INTRO', '我是瓦尔中士。听我指挥，你就能活下来。', 'Ben Çavuş Vale. Emirlerime uy, hayatta kal.', 'I''m Sergeant Vale. Follow my orders and you''ll live.', 'ヴェイル軍曹だ。命令に従えば生き残れる。', 'Soy la sargento Vale. Sigue mis órdenes y vivirás.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4302, 'TALK_FIRE', '敌人！按住开火键射击。', 'Düşman! Ateş tuşuna basılı tut.', 'An enemy! Hold the fire button to shoot.', '敵だ！射撃ボタンを押し続けろ。', '¡Un enemigo! Mantén pulsado el botón de disparo.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4303, 'TALK_NICE', '好枪法！', 'Güzel atış!', 'Nice shot!', 'いい腕だ！', '¡Buen tiro!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4304, 'TALK_JUMP', '点跳跃键跳起来。', 'Zıplamak için zıplama tuşuna dokun.', 'Tap the jump button to jump.', 'ジャンプボタンで跳べ。', 'Toca el botón de salto para saltar.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4305, 'TALK_MELEE', '近身时用拳头打。', 'Yakındaysa yumruğunla vur.', 'Up close, strike with your fist.', '近づいたら拳で殴れ。', 'De cerca, golpea con el puño.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4306, 'TALK_SWITCH', '在这里切换两把枪。', 'İki silahın arasında buradan geçiş yap.', 'Switch between your two guns here.', 'ここで二つの銃を切り替える。', 'Cambia aquí entre tus dos armas.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4307, 'TALK_HEAL', '受伤了？血包能治疗你。', 'Yaralı mısın? Kan paketi seni iyileştirir.', 'Hurt? A blood pack heals you.', '負傷したか？救急パックで回復だ。', '¿Herido? Un botiquín te cura.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4308, 'TALK_CLEAR', '又来了！杀出一条路。', 'Daha fazlası geliyor! Yolu temizle.', 'More of them! Clear the way.', 'まだ来るぞ！道を切り開け。', '¡Vienen más! Despeja el camino.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4309, 'TALK_ONWARD', '打得好。继续向右走。', 'İyi dövüştün. Sağa doğru ilerle.', 'Well fought. Keep moving right.', 'よくやった。右へ進め。', 'Bien luchado. Sigue hacia la derecha.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4310, 'TALK_GRENADE', '手雷威力大，扔得远。', 'El bombası güçlüdür ve uzağa gider.', 'Grenades hit hard and far.', '手榴弾は強力で遠くまで届く。', 'Las granadas golpean fuerte y lejos.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4311, 'TALK_HEALTH', '注意上方的生命条。', 'Yukarıdaki can çubuğuna dikkat et.', 'Watch your health bar up here.', '上の体力バーに注意しろ。', 'Vigila aquí arriba tu barra de vida.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4312, 'TALK_GOLD', '捡到的金币显示在这里。', 'Topladığın altın burada görünür.', 'The gold you pick up shows here.', '拾ったゴールドはここに表示される。', 'El oro que recoges se muestra aquí.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4313, 'TALK_GOAL', '关卡目标在这个角落。', 'Bölümün hedefi bu köşede.', 'The goal of the stage is in this corner.', 'ステージの目標はこの隅だ。', 'El objetivo de la fase está en esta esquina.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4314, 'TALK_THROW', '朝他们扔手雷！', 'Onlara bir el bombası at!', 'Throw a grenade at them!', '奴らに手榴弾を投げろ！', '¡Lánzales una granada!');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4315, 'TALK_BOOM', '轰！就是这样。', 'Bum! İşte böyle.', 'Boom! That''s the way.', 'ドカン！その調子だ。', '¡Bum! Así se hace.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4316, 'TALK_EXIT', '向右走，离开营地。', 'Kamptan çıkmak için sağa git.', 'Head right to leave the camp.', '右へ進んでキャンプを出ろ。', 'Ve a la derecha para salir del campamento.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4317, 'TALK_ARMOURY', '军械库！拿这把步枪试试。', 'Cephanelik! Bu tüfeği bir dene.', 'The armoury! Walk on and try this rifle.', '武器庫だ！進んでこのライフルを試せ。', '¡La armería! Avanza y prueba este rifle.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4318, 'TALK_READY', '感觉到威力了吗？你准备好了。', 'Gücü hissettin mi? Artık hazırsın.', 'Feel that power? Now you''re ready.', '威力を感じたか？もう準備はできた。', '¿Sientes ese poder? Ya estás listo.');

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (4319, 'TALK_TRYIT', '打几枪，然后走向大门。', 'Birkaç atış yap, sonra kapıya yürü.', 'Fire a few rounds, then walk to the gate.', '何発か撃って、門まで歩け。', 'Dispara unas rondas y camina hasta la puerta.');

-- The tutorial stage's second section (map 2) and its scripts, rows 830001 to 830099, each on a
-- stop number no other map uses: the first section's map-end stop (152) leads on to the second
-- section, whose stop 97 hands over the trial gun and stop 98 moves the tutorial on.
INSERT INTO "CrossmapInfo" ("id", "cross", "map", "enemy", "show_gun_id", "center_ground", "back_ground", "style", "sound") VALUES (11, 1, 2, 3, 10, 1, 1, 1, 'bj_tutorial');
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (830001, 'stop = 152', 'ChangeMap', 1, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (830002, 'stop = 97', 'TryGun', 110, 1, 0, 10004, -1, '', 0);
INSERT INTO "TriggerInfo" ("id", "conditionLambda", "actionName", "actionId", "count", "delay", "eventType", "targetId", "execTarget", "priority") VALUES (830003, 'stop = 98', 'NextGuide', 0, 1, 0, 10004, -1, '', 0);

INSERT INTO "TipsInfo" ("id", "tips") VALUES (1, 'TIPS_RELOAD');
INSERT INTO "TipsInfo" ("id", "tips") VALUES (2, 'TIPS_GRENADE');

INSERT INTO "RuleInfo" ("id", "type", "step", "content") VALUES (1, 1, 1, 'The arena ladder resets every day.');
INSERT INTO "RuleInfo" ("id", "type", "step", "content") VALUES (2, 1, 2, 'Win to climb: the places you gain are yours to keep.');

INSERT INTO "DownloadResInfo" ("id", "index", "version", "url") VALUES (1, 1, 1, 'packs/chapter2.zip');
INSERT INTO "DownloadResInfo" ("id", "index", "version", "url") VALUES (2, 2, 1, 'packs/chapter3.zip');
