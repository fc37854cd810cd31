-- Bullet kinds, the behaviours each carries (class name and parameter row), the behaviours'
-- parameter rows and the volleys.

INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (1, 0, 0, 1, 0, '', 'bullet_pistol', 'Pistol round', '', 40, 'bullet_common', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (2, 0, 0.2, 1, 1, '', 'bullet_rifle', 'Rifle round', 'armature/bullet/bullet_trail.png', 40, 'bullet_common', 1);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (3, 0.35, 0, 3, 0, 'mark', 'bullet_grenade', 'Grenade', '', 80, '', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (4, 0, 0, 1, 0, '', 'bullet_enemy', 'Enemy shot', '', 40, 'bullet_common', 1);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (5, 0, 0, 1, 0, '', 'bullet_homing', 'Homing round', '', 40, 'bullet_common', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (6, 0, 0, 1, 0, '', 'bullet_wave', 'Wave shot', '', 40, 'bullet_common', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (7, 0, 0, 1, 0, '', 'bullet_broke', 'Breaking shot', '', 40, 'bullet_common', 0);
-- The grenades the sample skins throw: the bullet kind of a skin's id is the grenade.
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (1110, 0.35, 0, 3, 0, 'mark', 'bullet_grenade', 'Grenade of skin 1110', '', 80, '', 0);
INSERT INTO "BulletInfo" ("id", "gravity", "acceleration", "weaponType", "natureType", "placementAnm", "res", "c_desc", "streakImg", "outScene", "pubRes", "flipY") VALUES (1120, 0.35, 0, 3, 0, 'mark', 'bullet_grenade', 'Grenade of skin 1120', '', 80, '', 0);

INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (1, 1, 'BulletCollisionAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (2, 2, 'BulletCollisionAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (3, 2, 'BulletParticle', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (4, 3, 'BulletBombAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (5, 3, 'BulletCollisionAction', 2);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (6, 4, 'BulletCollisionAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (7, 5, 'BulletFollowAction', 0);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (8, 5, 'BulletCollisionAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (9, 6, 'BulletFlyStuntAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (10, 6, 'BulletCollisionAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (11, 7, 'BulletBrokeAction', 6);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (12, 7, 'BulletBombAction', 2);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (13, 7, 'BulletCollisionAction', 2);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (1110, 1110, 'BulletBombAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (1111, 1110, 'BulletCollisionAction', 2);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (1120, 1120, 'BulletBombAction', 1);
INSERT INTO "BulletHaveActionInfo" ("id", "bulletId", "bulletActionName", "actionId") VALUES (1121, 1120, 'BulletCollisionAction', 2);

INSERT INTO "BulletBombInfo" ("id", "startAnmName", "loopAnmName", "loopTime", "endAnmName", "natureType", "keepAngle", "sound") VALUES (1, 'bomb_start', 'bomb_loop', 0.5, 'bomb_end', 0, 0, 'baozha');
INSERT INTO "BulletBombInfo" ("id", "startAnmName", "loopAnmName", "loopTime", "endAnmName", "natureType", "keepAngle", "sound") VALUES (2, '', '', 0, 'bomb_end', 1, 1, 'baozha_small');

INSERT INTO "BulletCollisionInfo" ("id", "hurt", "through", "bomb", "pierceShape") VALUES (1, 1, 0, 0, 0);
INSERT INTO "BulletCollisionInfo" ("id", "hurt", "through", "bomb", "pierceShape") VALUES (2, 1, 0, 1, 0);
INSERT INTO "BulletCollisionInfo" ("id", "hurt", "through", "bomb", "pierceShape") VALUES (3, 1, 1, 0, 1);

INSERT INTO "BulletFlyStuntInfo" ("id", "yFloat") VALUES (1, 30.5);
INSERT INTO "BulletMoveInfo" ("id", "speed", "accelerationY") VALUES (1, 12.5, -0.25);

INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (1, 1, 15, 800, 40, 10, 0, 1, 0, 0, 0, 0, 100, 1, 0, 'qiang_pistol', 1, 1, 100);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (2, 2, 18, 900, 50, 12, 0, 3, 0, 5, 0, 50, 100, 2, 0, 'qiang_rifle', 2, 1, 80);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (3, 2, 20, 1000, 50, 12, 4, 5, 0, 8, 100, 30, 120, 0, 0, 'qiang_rifle', 2, 2, 150);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (4, 3, 10, 600, 0, 0, 0, 3, 45, 15, 0, 0, 100, 0, 1, 'qiang_grenade', 3, 3, 100);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (5, 4, 8, 700, 30, 20, 0, 1, -1, -1, 200, 0, 100, 3, 0, 'qiang_enemy', 0, 0, 100);
INSERT INTO "FiredBulletsInfo" ("id", "bulletId", "flightSpeed", "flightRange", "pointOffsetX", "pointOffsetY", "triggerFiredBulletsId", "bulletCount", "attackAngle", "bulletAngle", "attackDelay", "bulletDelay", "bulletScale", "randomOffsetAngle", "pointType", "sound", "bombBodyLevel", "flyBodyLevel", "attRatio") VALUES (6, 1, 10, 300, 0, 0, 0, 5, 0, 30, 0, 0, 100, 0, 0, '', 0, 0, 50);
