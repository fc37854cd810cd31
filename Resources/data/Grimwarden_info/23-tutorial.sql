-- The tutorial's steps and dialogue lines, the loading tips, the rule texts and the
-- downloadable resource packs. Tutorial 1 is the first-run battle.

INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (1, 1, 1, 1, 1, '', 0, '', '', 1, 0, 1, 0, 1, 0, 0, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (2, 1, 2, 2, 0, 'rocker', 0, 'rocker', '', 2, 0, 1, 0, 1, 0, 500, 0);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (3, 1, 3, 0, 0, '', 0, '', '10,20,300,40', 3, 90, 0, 1, 0, 2000, 0, 2);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (4, 1, 4, 0, 0, '', 6002, '', '', 4, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO "GuideInfo" ("id", "guide_id", "step", "talkId", "talkType", "showNodeName", "giftId", "targetNodeName", "customRange", "timeLine", "rotation", "lockRange", "autoNext", "isPause", "next", "delayTime", "isEnd") VALUES (5, 2, 1, 0, 0, 'btnWeapon', 0, 'btnWeapon', '', 1, 0, 1, 0, 0, 0, 0, 1);

INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (1, 1, 1, 'TALK_WELCOME', 2);
INSERT INTO "TalkInfo" ("id", "userId", "timelineId", "content", "next") VALUES (2, 2, 2, 'TALK_MOVE', 0);

INSERT INTO "TipsInfo" ("id", "tips") VALUES (1, 'TIPS_RELOAD');
INSERT INTO "TipsInfo" ("id", "tips") VALUES (2, 'TIPS_GRENADE');

INSERT INTO "RuleInfo" ("id", "type", "step", "content") VALUES (1, 1, 1, 'The arena ladder resets every day.');
INSERT INTO "RuleInfo" ("id", "type", "step", "content") VALUES (2, 1, 2, 'Win to climb: the places you gain are yours to keep.');

INSERT INTO "DownloadResInfo" ("id", "index", "version", "url") VALUES (1, 1, 1, 'packs/chapter2.zip');
INSERT INTO "DownloadResInfo" ("id", "index", "version", "url") VALUES (2, 2, 1, 'packs/chapter3.zip');
