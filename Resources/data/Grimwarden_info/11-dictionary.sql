-- The configuration dictionary: tuning numbers and texts by key ("value" is text). Coefficients
-- read by DictionaryDao::getModulus hold whole hundredths.

-- Battle tuning.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (1, 'Longest interval between two bullet collision tests, in seconds', 'bulletCollisionDetectionIntervalMax', '0.05');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (2, 'Health coefficient of the first endless difficulty', 'wujinHpCoefficient1', '1.0');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (3, 'Health coefficient of the second endless difficulty', 'wujinHpCoefficient2', '1.5');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (4, 'Text shown when a closed feature is asked for', 'SWITCHSMESSAGE', 'This feature is not open yet');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (5, 'Strengthening raises a weapon''s attack; a failed attempt gives some of its stones back.', 'strengthenDes', '');

-- Treasure box kinds of a battle drop: cumulative bounds out of 10000 (boxes 810 to 813).
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (10, 'Upper bound of box 810 out of 10000', 'chest1_pro', '4000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (11, 'Upper bound of box 811 out of 10000', 'chest2_pro', '7000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (12, 'Upper bound of box 812 out of 10000', 'chest3_pro', '9000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (13, 'Upper bound of box 813 out of 10000', 'chest4_pro', '10000');

-- Gift packs and returning players.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (20, 'Chance out of 10000 of a time-limited pack', 'package_per', '3000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (21, 'Chance out of 10000 of a time-limited pack, gift-pack type 1', 'package_per_black', '5000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (22, 'Absence in seconds after which a player counts as returning', 'returnTriggerTime', '604800');

-- The simulated leaderboard.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (30, 'Weight of the amount charged in the recharge coefficient', 'buyCoefficientWithRank', '0.5');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (31, 'Days of play time averaged by the ladder', 'takeDayNumber', '3');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (32, 'First amount the ladder expects a player to charge', 'firstNeedCost', '600');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (33, 'Power gap per growth step when the ladder catches up with the player', 'rankCatchUserCoeff1', '100.0');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (34, 'Hours per growth step when the ladder catches up with the player', 'rankCatchUserCoeff2', '2.0');

-- Coefficients in hundredths, by kind and index.
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (100, 'weaponPowerModulus at index 0', 'weaponPowerModulus0', '110');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (101, 'weaponPowerModulus at index 1', 'weaponPowerModulus1', '115');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (102, 'weaponPowerModulus at index 2', 'weaponPowerModulus2', '120');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (103, 'weaponPowerModulus at index 3', 'weaponPowerModulus3', '130');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (104, 'weaponPowerModulus at index 4', 'weaponPowerModulus4', '145');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (105, 'weaponPowerModulus at index 5', 'weaponPowerModulus5', '160');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (106, 'weaponPowerModulus at index 6', 'weaponPowerModulus6', '175');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (107, 'weaponPowerModulus at index 7', 'weaponPowerModulus7', '190');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (108, 'weaponPowerModulus at index 8', 'weaponPowerModulus8', '210');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (109, 'weaponPowerModulus at index 9', 'weaponPowerModulus9', '230');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (110, 'weaponPriceModulus at index 0', 'weaponPriceModulus0', '100');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (111, 'weaponPriceModulus at index 1', 'weaponPriceModulus1', '150');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (112, 'weaponPriceModulus at index 2', 'weaponPriceModulus2', '200');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (113, 'weaponPriceModulus at index 3', 'weaponPriceModulus3', '300');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (114, 'weaponPriceModulus at index 4', 'weaponPriceModulus4', '450');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (115, 'weaponPriceModulus at index 5', 'weaponPriceModulus5', '650');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (116, 'weaponPriceModulus at index 6', 'weaponPriceModulus6', '900');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (117, 'weaponPriceModulus at index 7', 'weaponPriceModulus7', '1200');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (118, 'weaponPriceModulus at index 8', 'weaponPriceModulus8', '1600');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (119, 'weaponPriceModulus at index 9', 'weaponPriceModulus9', '2100');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (120, 'grenadePriceModulus at index 0', 'grenadePriceModulus0', '200');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (121, 'grenadePriceModulus at index 1', 'grenadePriceModulus1', '220');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (122, 'grenadePriceModulus at index 2', 'grenadePriceModulus2', '250');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (123, 'grenadePriceModulus at index 3', 'grenadePriceModulus3', '290');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (124, 'grenadePriceModulus at index 4', 'grenadePriceModulus4', '340');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (125, 'grenadePriceModulus at index 5', 'grenadePriceModulus5', '400');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (126, 'grenadePriceModulus at index 6', 'grenadePriceModulus6', '470');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (127, 'grenadePriceModulus at index 7', 'grenadePriceModulus7', '550');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (128, 'grenadePriceModulus at index 8', 'grenadePriceModulus8', '640');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (129, 'grenadePriceModulus at index 9', 'grenadePriceModulus9', '740');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (130, 'booldPriceModulus at index 0', 'booldPriceModulus0', '300');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (131, 'booldPriceModulus at index 1', 'booldPriceModulus1', '330');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (132, 'booldPriceModulus at index 2', 'booldPriceModulus2', '370');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (133, 'booldPriceModulus at index 3', 'booldPriceModulus3', '420');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (134, 'booldPriceModulus at index 4', 'booldPriceModulus4', '480');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (135, 'booldPriceModulus at index 5', 'booldPriceModulus5', '550');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (136, 'booldPriceModulus at index 6', 'booldPriceModulus6', '630');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (137, 'booldPriceModulus at index 7', 'booldPriceModulus7', '720');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (138, 'booldPriceModulus at index 8', 'booldPriceModulus8', '820');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (139, 'booldPriceModulus at index 9', 'booldPriceModulus9', '930');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (140, 'armorPriceModulus at index 0', 'armorPriceModulus0', '250');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (141, 'armorPriceModulus at index 1', 'armorPriceModulus1', '280');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (142, 'armorPriceModulus at index 2', 'armorPriceModulus2', '320');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (143, 'armorPriceModulus at index 3', 'armorPriceModulus3', '370');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (144, 'armorPriceModulus at index 4', 'armorPriceModulus4', '430');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (145, 'armorPriceModulus at index 5', 'armorPriceModulus5', '500');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (146, 'armorPriceModulus at index 6', 'armorPriceModulus6', '580');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (147, 'armorPriceModulus at index 7', 'armorPriceModulus7', '670');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (148, 'armorPriceModulus at index 8', 'armorPriceModulus8', '770');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (149, 'armorPriceModulus at index 9', 'armorPriceModulus9', '880');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (150, 'weapon2PowerModulus at index 0', 'weapon2PowerModulus0', '100');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (151, 'weapon2PowerModulus at index 1', 'weapon2PowerModulus1', '105');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (152, 'weapon2PowerModulus at index 2', 'weapon2PowerModulus2', '110');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (153, 'weapon2PowerModulus at index 3', 'weapon2PowerModulus3', '120');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (154, 'weapon2PowerModulus at index 4', 'weapon2PowerModulus4', '130');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (155, 'weapon2PowerModulus at index 5', 'weapon2PowerModulus5', '140');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (156, 'weapon2PowerModulus at index 6', 'weapon2PowerModulus6', '150');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (157, 'weapon2PowerModulus at index 7', 'weapon2PowerModulus7', '160');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (158, 'weapon2PowerModulus at index 8', 'weapon2PowerModulus8', '170');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (159, 'weapon2PowerModulus at index 9', 'weapon2PowerModulus9', '180');

-- Level-up price factors of skins (by level + 1) and wingmen (by quality step).
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (200, 'Skin level-up price factor for level 1', 'SkinPriceModulus1', '500');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (201, 'Skin level-up price factor for level 2', 'SkinPriceModulus2', '1000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (202, 'Skin level-up price factor for level 3', 'SkinPriceModulus3', '1500');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (203, 'Skin level-up price factor for level 4', 'SkinPriceModulus4', '2000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (204, 'Skin level-up price factor for level 5', 'SkinPriceModulus5', '2500');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (205, 'Skin level-up price factor for level 6', 'SkinPriceModulus6', '3000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (210, 'Wingman level-up price factor of quality step 0', 'wingmanPriceModulus0', '400');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (211, 'Wingman level-up price factor of quality step 1', 'wingmanPriceModulus1', '800');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (212, 'Wingman level-up price factor of quality step 2', 'wingmanPriceModulus2', '1200');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (213, 'Wingman level-up price factor of quality step 3', 'wingmanPriceModulus3', '1600');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (214, 'Wingman level-up price factor of quality step 4', 'wingmanPriceModulus4', '2000');
INSERT INTO "NavicatDictionaryInfo" ("id", "des", "key", "value") VALUES (215, 'Wingman level-up price factor of quality step 5', 'wingmanPriceModulus5', '2400');
