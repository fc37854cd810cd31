-- The armoury's later guides: the wingmen guide the lobby starts once stage 1-3 is won without
-- a wingman owned (3), the wingman purchase hint its first wingman cell leads to (302), and
-- the strengthening hint of the rifle 110, owned and never strengthened (202).

-- Guide 3, step 1 (lobby): the armoury button; its tap opens the armoury, which plays step 2.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (3001, 3, 1, 22, 0, 'weaponControl', 0, 'weaponControl', '', 1, 0, 1, 0, 0, 0, 0, 0);
-- Step 2 (armoury): the wingmen tab; opening it hands its first cell the next step.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (3002, 3, 2, 23, 0, 'droneControl', 0, 'droneControl', '', 1, 0, 1, 0, 0, 0, 0, 0);
-- Step 3 (the first wingman cell): a tap on it moves on before the cell opens the wingman.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (3003, 3, 3, 24, 0, '', 0, 'weaponControl', '', 1, 0, 1, 1, 0, 0, 0, 0);
-- Step 4: the end, saved; the opened wingman starts guide 302.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (3004, 3, 4, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 2);

-- Guide 302, step 1: how a wingman is had; a tap on the line moves on.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (30201, 302, 1, 25, 1, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (30202, 302, 2, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 2);

-- Guide 202, step 1: what strengthening does; a tap on the line moves on. The line points at
-- no button: the armoury's weapon panel and the weapon page name theirs differently.
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (20201, 202, 1, 26, 1, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (20202, 202, 2, 0, 0, '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, 2);

INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (22, 2, 2, 'TALK_WINGMEN_OPEN', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (23, 2, 2, 'TALK_WINGMEN_TAB', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (24, 2, 2, 'TALK_WINGMEN_PICK', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (25, 2, 2, 'TALK_WINGMEN_BUY', 0);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (26, 2, 2, 'TALK_STRENGTHEN', 0);

INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (62001, 'TALK_WINGMEN_OPEN', '僚机已开放！去军械库看看。', 'Yardımcılar açıldı! Cephaneliğe git.', 'Wingmen are open! Visit the armoury.', '僚機が解放された！武器庫へ行こう。', '¡Los escoltas están disponibles! Ve a la armería.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (62002, 'TALK_WINGMEN_TAB', '打开僚机页。', 'Yardımcılar sekmesini aç.', 'Open the wingmen tab.', '僚機タブを開こう。', 'Abre la pestaña de escoltas.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (62003, 'TALK_WINGMEN_PICK', '选择一架僚机。', 'Bir yardımcı seç.', 'Pick a wingman.', '僚機を選ぼう。', 'Elige un escolta.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (62004, 'TALK_WINGMEN_BUY', '用钻石购买僚机，它会与你并肩作战。', 'Elmasla bir yardımcı al; seninle savaşır.', 'Buy a wingman with diamonds and it fights at your side.', 'ダイヤで僚機を買えば、共に戦ってくれる。', 'Compra un escolta con diamantes y luchará a tu lado.');
INSERT INTO "LanguageStringInfo" ("id", "key", "CN", "TR", "EN", "JP", "SP") VALUES (62005, 'TALK_STRENGTHEN', '强化武器可以提升它的威力。', 'Silahı güçlendirmek gücünü artırır.', 'Strengthen your weapon to make it hit harder.', '武器を強化すると威力が上がる。', 'Refuerza tu arma para que golpee más fuerte.');
