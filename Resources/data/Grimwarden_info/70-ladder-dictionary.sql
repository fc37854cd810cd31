-- The two statements that make the simulated opponents of the leaderboard grow. Each runs on
-- "RankList.db" with its values bound to the parameters ?1 ... in the order given; no value
-- is ever written into the text.
--
-- Power, bound with x, c, F, x, F, x: x the growth of the step (about 0.09 for an hour of a
-- new player's absence), c the endless coefficient (at least 5), F the strongest opponent's
-- power + 100. Every opponent gains a flat x * c * 10 plus a share of its distance to F that
-- is largest in the middle of the ladder, so the ladder keeps its order and never passes F.
-- A row whose gain comes to 0 is not written: a small step (the first day's, a short absence)
-- leaves the file as it is.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (700, 'Growth of the opponents'' power', 'naturalGrowthRankListFightingForceSQL', 'UPDATE Rank SET score = score + CAST(?1 * ?2 * 10 + (?3 - score) * ?4 * 0.01 * score / MAX(?5, 1) AS INTEGER) WHERE id != 1 AND ?6 > 0 AND CAST(?1 * ?2 * 10 + (?3 - score) * ?4 * 0.01 * score / MAX(?5, 1) AS INTEGER) != 0');
-- VIP levels, bound with v, F, x, F, x: v = 1 - 0.98^x, F as above. An opponent rises one
-- level (up to 10) with a chance of v times its share of F, drawn by a fixed hash of its id,
-- its power and the step, so the same ladder and steps always raise the same rows.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (701, 'Growth of the opponents'' VIP levels', 'naturalGrowthRankListVipLevelSQL', 'UPDATE Rank SET vipLevel = vipLevel + 1 WHERE id != 1 AND vipLevel < 10 AND ?5 > 0 AND (id * 7919 + score * 104729 + CAST(?3 * 1000 AS INTEGER) * 31) % 10000 < 10000.0 * ?1 * score / MAX(?2, ?4, 1)');
