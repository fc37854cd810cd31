-- More of the sample inbox, for the mail screen: a text that came in under a minute ago (unread,
-- no goods), a crate of grenades in item 3 alone twelve minutes ago, and a gift pack three hours
-- ago whose pack fills all seven of its slots. Times are seconds before 2026-01-09 10:00:00.
INSERT INTO "Mail" ("id", "mailContent", "title", "giftId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "isGet", "time") VALUES (6, 'Everything a squad needs, seven kinds of it.', 'Seven for the road', 4801, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1767942000);
INSERT INTO "Mail" ("id", "mailContent", "title", "giftId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "isGet", "time") VALUES (7, 'Hold the line tonight; reinforcements come at dawn.', 'A word from the front', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1767952770);
INSERT INTO "Mail" ("id", "mailContent", "title", "giftId", "itemId1", "itemCount1", "itemId2", "itemCount2", "itemId3", "itemCount3", "itemId4", "itemCount4", "isGet", "time") VALUES (8, 'A crate of grenades, left at the gate.', 'Grenade crate', 0, 0, 0, 0, 0, 3, 5, 0, 0, 0, 1767952080);
