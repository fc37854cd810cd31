-- Mends of the sample content that long random plays found.

-- The drone (kind 1003) flies by path-finding; the driving behaviour it also had hangs the
-- vehicle's wheel on a bone a drone has not got, so it goes.
DELETE FROM "EnemyHaveActionInfo" WHERE "id" = 15;
