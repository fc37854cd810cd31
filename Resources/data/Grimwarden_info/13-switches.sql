-- Feature switches by id; "switchs" is the value as text. The ids equal to a purchase kind's
-- "giftId" show (not 0) or hide (0) that pack.
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (1, '1', 1, 'guide pack type');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (2, '0', 1, 'gift pack type');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (3, '43200', 2, 'world boss daily start (second of the day)');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (4, '79200', 2, 'world boss daily end (second of the day)');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (6, '1', 1, 'gift pack offers');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (7, '0', 1, 'time-limited packs and screen paging');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (100, '1', 3, 'wingman chip drop');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (3006, '1', 3, 'weapon try-out offer');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (4000, '0', 3, 'message on a lost stage');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (4001, '20', 3, 'diamonds of online step 4');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (4002, '30', 3, 'diamonds of online step 5');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (6000, 'Join me in Grimwarden!', 3, 'share text');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (10, '1', 4, 'pack of the assault rifle');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (5001, '1', 4, 'newbie pack');
INSERT INTO "SwitchsInfo" ("id", "switchs", "type", "name") VALUES (5002, '0', 4, 'value pack (hidden)');
