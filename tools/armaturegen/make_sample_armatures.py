#!/usr/bin/env python3
"""Writes the sample package's armatures under Resources/armature/.

Each armature file (engine/armature/FORMAT.md) gets a sprite sheet beside it: a small PNG of
flat coloured boxes, one per display picture, and the property list that names them. The
output is the same on every run; run it again after changing a description below and commit
what it writes:

    python3 tools/armaturegen/make_sample_armatures.py [package root, default: Resources]

Only the standard library is used (json, struct, zlib).
"""

import json
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------------------------
# Pictures


def png_bytes(width, height, pixels):
    """An RGBA PNG; pixels is a list of rows of (r, g, b, a)."""
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def sheet(frames):
    """Packs frames (name, width, height, colour) in one row, 1 pixel apart. Answers the
    picture's size and pixels, and each frame's place."""
    width = sum(f[1] for f in frames) + len(frames) - 1
    height = max(f[2] for f in frames)
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    places = []
    x = 0
    for name, w, h, colour in frames:
        edge = tuple(max(0, c - 70) for c in colour) + (255,)
        for row in range(h):
            for col in range(w):
                border = row in (0, h - 1) or col in (0, w - 1)
                pixels[row][x + col] = edge if border else tuple(colour) + (255,)
        places.append((name, x, 0, w, h))
        x += w + 1
    return width, height, pixels, places


def plist_text(places, texture):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>',
             "  <key>frames</key><dict>"]
    for name, x, y, w, h in places:
        lines += [f"    <key>{name}</key><dict>",
                  f"      <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
                  "      <key>offset</key><string>{0,0}</string>",
                  "      <key>rotated</key><false/>",
                  f"      <key>sourceSize</key><string>{{{w},{h}}}</string>",
                  "    </dict>"]
    lines += ["  </dict>", "  <key>metadata</key><dict>",
              "    <key>format</key><integer>2</integer>",
              f"    <key>textureFileName</key><string>{texture}</string>",
              "  </dict>", "</dict></plist>", ""]
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------------
# Descriptions: small helpers that keep the tables below short.


def bone(name, parent="", x=0, y=0, z=0, pictures=(), colliders=(), display=None, **rest):
    entry = {"name": name}
    if parent:
        entry["parent"] = parent
    if x:
        entry["x"] = x
    if y:
        entry["y"] = y
    if z:
        entry["z"] = z
    entry.update(rest)
    if pictures:
        entry["displays"] = [{"type": "sprite", "name": p[0]} for p in pictures]
    if display is not None:
        entry["display"] = display
    if colliders:
        entry["colliders"] = [box_contour(*c) for c in colliders]
    return entry


def box_contour(left, bottom, width, height):
    return [[left, bottom], [left + width, bottom], [left + width, bottom + height],
            [left, bottom + height]]


def picture(name, w, h, colour):
    return (name, w, h, colour)


def movement(name, duration, loop=False, bones=(), speed=None):
    entry = {"name": name, "duration": duration, "loop": loop}
    if speed is not None:
        entry["speed"] = speed
    if bones:
        entry["bones"] = [{"name": b, "frames": f} for b, f in bones]
    return entry


def key(frame, **values):
    entry = {"frame": frame}
    entry.update(values)
    return entry


def swing(bone_name, duration, degrees, event_frame=None, event=None):
    """A bone turning by `degrees` at mid-movement and back, with an optional event."""
    middle = duration // 2
    frames = [key(0), key(middle, rotation=degrees), key(duration)]
    if event:
        at = event_frame if event_frame is not None else middle
        frames = [f for f in frames if f["frame"] != at]
        frames.append(key(at, rotation=degrees if at == middle else 0, event=event))
        frames.sort(key=lambda f: f["frame"])
    return (bone_name, frames)


def bob(bone_name, duration, dy):
    return (bone_name, [key(0), key(duration // 2, y=dy), key(duration)])


def effect(name, colour, size=(24, 24), frames=12, loop=False, count=1, extra=()):
    """A one-bone effect: a picture that grows and fades out, `count` movements."""
    pic = picture(f"{name}.png", size[0], size[1], colour)
    moves = [movement(f"{name}_{i + 1}" if count > 1 else "play", frames, loop,
                      [(f"{name}_gx", [key(0, scaleX=0.5, scaleY=0.5), key(frames)])])
             for i in range(count)]
    return {"name": name, "bones": [bone(f"{name}_gx", pictures=[pic])], "movements":
            moves + list(extra)}, [pic]


# ---------------------------------------------------------------------------------------------
# The player's skin 1110: bones named as the character code looks them up (arm set, head,
# shoulder, gun bone, knife bones); movements in sets of ten per gun pose (indices 0..49),
# the poses played by number from 50, then the poses played by name.

HERO_POSES = ["daiji", "sheji", "pao", "tiao", "jumpdown", "zhanli", "houtui", "wait",
              "shouQiang", "chuQiang"]


def hero_pose(pose, pose_set):
    name = f"{pose}_{pose_set}"
    if pose in ("daiji", "wait"):
        return movement(name, 40, pose == "daiji", [bob("shenti", 40, 1)])
    if pose == "pao":
        return movement(name, 16, True, [swing("tui", 16, 25, 8, "playSound_zj_step"),
                                         bob("shenti", 16, 2)])
    if pose == "houtui":
        return movement(name, 16, True, [swing("tui", 16, -20)])
    if pose == "sheji":
        return movement(name, 6, False, [swing("shou1", 6, -6)])
    if pose == "tiao":
        return movement(name, 20, False, [swing("tui", 20, 40, 0, "playSound_zj_jump")])
    if pose == "shouQiang":
        return movement(name, 10, False, [swing("shou1", 10, 60)])
    if pose == "chuQiang":
        return movement(name, 10, False, [swing("shou1", 10, -60)])
    return movement(name, 12, False, [bob("shenti", 12, -2)])


def hero_knife_grenade_and_big_skill():
    """The hero's knife combo of knife 210 (each strike's blow, then "attComplete", which lets a
    queued strike start), the grenade's three throws (the grenade leaves the hand on
    "attBullet") and the big-skill pose with its stealth, wind and four skill sprites."""
    def strike(name, blow, swing_by):
        return movement(name, 18, False, [swing("landao", 18, swing_by, 7, blow),
                                          swing("shou1", 18, swing_by),
                                          ("shenti", [key(0), key(12, event="attComplete")])])
    moves = [strike("jinzhan_210", "onCollision_1", 40),
             strike("jinzhan_210_2", "onCollision_2", -40),
             strike("jinzhan_210_3", "onCollision", 70)]
    moves += [movement(f"throwGrenade{n}", 16, False, [swing("shou2", 16, -60 - 20 * n, 6,
                                                             "attBullet")])
              for n in (1, 2, 3)]
    calls = [key(2 * n, event=f"call_{n}") for n in (1, 2, 3, 4)]
    moves.append(movement("dazhao", 24, False, [
        ("shenti", [key(0)] + calls + [key(10, event="stealth"), key(12, event="wind"),
                                       key(20, event="ActionComplete")])]))
    return moves


def hero():
    pictures = [picture("hero_body.png", 18, 26, (70, 110, 160)),
                picture("hero_head.png", 14, 14, (230, 190, 150)),
                picture("hero_arm.png", 16, 6, (60, 90, 140)),
                picture("hero_legs.png", 16, 20, (50, 60, 90))]
    bones = [
        bone("shenti", y=30, z=1, pictures=[pictures[0]], colliders=[(-9, -13, 18, 26)]),
        bone("tui", "shenti", y=-20, z=0, pictures=[pictures[3]], colliders=[(-8, -10, 16, 20)]),
        bone("tou", "shenti", y=20, z=2, pictures=[pictures[1]], colliders=[(-7, -7, 14, 14)]),
        bone("jianbang1", "shenti", x=2, y=9, z=3, colliders=[(-3, -3, 6, 6)]),
        # The hand's collider is where a grenade leaves it.
        bone("shou1", "jianbang1", z=4, pictures=[pictures[2]], colliders=[(12, -3, 6, 6)]),
        bone("qiang", "shou1", x=14, z=5),
        bone("shou2", "jianbang1", x=4, z=6),
        bone("attack1100", "shenti", x=16, z=7),
        # The knife's bone: its collider is the reach of a knife blow.
        bone("landao", "shenti", x=-6, y=4, z=-1, colliders=[(6, -14, 56, 34)]),
    ]
    moves = [hero_pose(pose, pose_set) for pose_set in range(1, 6) for pose in HERO_POSES]
    moves += [
        movement("zhanliKQ_1", 10),                                   # 50
        movement("xl_jgq_1", 30, True, [bob("shenti", 30, 1)]),       # 51
        movement("fanshen_1", 24, False, [swing("shenti", 24, 360)]),  # 52 double-jump flip
        movement("daiji_10", 30, False, [bob("shenti", 30, 4)]),      # 53 revival pose
        movement("renglei_zhunbei", 120, False, [swing("shou2", 120, -30)]),  # 54 grenade hold
        movement("jinzhan_55", 18, False, [swing("shou1", 18, 80, 9, "onCollision")]),  # 55
        movement("jinzhan_1", 18, False, [swing("shou1", 18, 80, 9, "onCollision"),
                                          ("shenti", [key(0), key(14, event="attComplete")])]),
        movement("renglei", 18, False, [swing("shou2", 18, -90, 10, "attBullet")]),
        movement("throwGrenade", 12, False, [swing("shou2", 12, -45)]),
        movement("dazhao_1", 40, False, [("shenti", [key(0), key(20, event="bigSkill"),
                                                     key(38, event="ActionComplete")])]),
    ]
    moves += hero_knife_grenade_and_big_skill()
    for win in (1, 2, 3):
        moves.append(movement(f"tongguan_a{win}", 20, False, [swing("shou1", 20, -120)]))
        moves.append(movement(f"tongguan_b{win}", 30, True, [bob("shenti", 30, 2)]))
    # The laser gun's quick shot, whose end frees the character.
    moves.append(movement("zhanliKQ_jgq", 10))
    return "role/hero_1110/hero_1110", [
        {"name": "hero_1110", "bones": bones, "movements": moves}], pictures


# ---------------------------------------------------------------------------------------------
# The gun looks (skin looks "gun_10", the pistol, and "gun_110", the rifle the battle tour
# equips second): their wait and attack movements by tier and strength.


def gun_look(name, length, colour):
    pictures = [picture(f"{name}_body.png", length, 8, colour),
                picture(f"{name}_mag.png", 5, 7, tuple(c - 30 for c in colour))]
    bones = [bone("qiangshen", pictures=[pictures[0]], x=8),
             bone("danjia", "qiangshen", x=-2, y=-5, pictures=[pictures[1]]),
             bone("qiangkou", "qiangshen", x=length // 2)]
    moves = []
    for tier, strong in ((1, 0), (2, 0), (3, 0), (3, 1)):
        moves.append(movement(f"{tier}_{strong}_wait", 30, True))
        moves.append(movement(f"{tier}_{strong}_attack", 6, False,
                              [("qiangshen", [key(0), key(2, x=-3), key(6)])]))
    return f"gun/{name}", [{"name": name, "bones": bones, "movements": moves}], pictures


def gun():
    return gun_look("gun_10", 20, (90, 90, 100))


def rifle():
    return gun_look("gun_110", 34, (70, 100, 70))


def muzzle_flash(name, colour, size):
    """A look's muzzle flash, one short movement that fades out."""
    return single(f"spark/{name}", name, colour, size, 6)


def rifle_charge_glow():
    """The rifle's charge glow: "wait_1" plays once as the charge begins, then "wait_2" loops
    while it is held."""
    description, pictures = effect("spark_rifle_xuli", (200, 245, 255), (30, 30), 20)
    glow = "spark_rifle_xuli_gx"
    description["movements"] = [
        movement("wait_1", 20, False, [(glow, [key(0, scaleX=0.3, scaleY=0.3), key(20)])]),
        movement("wait_2", 12, True, [(glow, [key(0), key(6, scaleX=1.2, scaleY=1.2),
                                              key(12)])])]
    return "spark/spark_rifle_xuli", [description], pictures


# ---------------------------------------------------------------------------------------------
# Two enemies: the rifleman (enemy 1001) fires through "attBullet"; the heavy gunner (enemy
# 1002) strikes with a blade whose collider is no hit box ("_attack_no") and holds an aimed
# gun on its "hand" bone.

ENEMY_DEATHS = ["dead_gun", "dead_knife", "dead_grenade", "dead_fire"]


def enemy(name, colour, attack):
    """A soldier standing on its legs: the drawing and the colliders both rise from its feet
    (y 0) to the top of its head, so the box the game derives covers all that is drawn."""
    pictures = [picture(f"{name}_body.png", 18, 26, colour),
                picture(f"{name}_head.png", 12, 12, (200, 170, 140)),
                picture(f"{name}_arm.png", 16, 6, tuple(c - 30 for c in colour)),
                picture(f"{name}_legs.png", 14, 20, tuple(c - 50 for c in colour))]
    bones = [bone("shenti", y=30, z=1, pictures=[pictures[0]], colliders=[(-9, -13, 18, 26)]),
             bone("tui", "shenti", y=-20, z=0, pictures=[pictures[3]],
                  colliders=[(-7, -10, 14, 20)]),
             bone("tou", "shenti", y=19, z=2, pictures=[pictures[1]], colliders=[(-6, -6, 12, 12)]),
             bone("shou", "shenti", x=2, y=8, z=3, pictures=[pictures[2]]),
             bone("hand", "shou", x=14, z=4)]
    moves = [movement("wait", 40, True, [bob("shenti", 40, 1)]),
             movement("walk", 20, True, [bob("shenti", 20, 2)]),
             attack,
             movement("jump", 16, False, [bob("shenti", 16, 6)]),
             movement("jump2", 16, False, [swing("shenti", 16, 360)]),
             movement("jingya", 20, False, [bob("tou", 20, 3)]),
             movement("unattack", 10, False, [swing("shenti", 10, -10)]),
             movement("appear_2", 20, False, [("shenti", [key(0, y=60), key(14, y=30),
                                                          key(20)])])]
    for death in ENEMY_DEATHS:
        moves.append(movement(death, 24, False, [
            ("shenti", [key(0), key(24, rotation=-90, y=-16, event="deadEnd")])]))
    return bones, moves, pictures


def rifleman():
    bones, moves, pictures = enemy("enemy_soldier", (120, 140, 80), movement(
        "shoot", 20, False, [swing("shou", 20, -5, 8, "attBullet")]))
    return "role/enemy_soldier/enemy_soldier", [
        {"name": "enemy_soldier", "bones": bones, "movements": moves}], pictures


def gunner():
    bones, moves, pictures = enemy("enemy_gunner", (150, 90, 70), movement(
        "attack", 24, False, [swing("dao_attack_no", 24, 100, 12, "onCollision")]))
    blade = picture("enemy_gunner_blade.png", 18, 4, (200, 200, 210))
    bones.append(bone("dao_attack_no", "shou", x=10, z=5, pictures=[blade],
                      colliders=[(0, -2, 18, 4)]))
    # It heals its hurt allies: the "cure" event sends the cure particles off.
    moves.append(movement("cure", 24, False, [swing("shou", 24, 40, 12, "cure")]))
    return "role/enemy_gunner/enemy_gunner", [
        {"name": "enemy_gunner", "bones": bones, "movements": moves}], pictures + [blade]


def enemy_turret_gun():
    """The heavy gunner's aimed gun (enemy 1002's "hand" bone): it waits level and fires its
    volley through "attBullet" while the behaviour turns it towards the target."""
    barrel = picture("enemy_gun_barrel.png", 24, 6, (60, 60, 70))
    body = picture("enemy_gun_body.png", 10, 10, (90, 90, 100))
    bones = [bone("gun_body", z=1, pictures=[body]),
             bone("gun_barrel", "gun_body", x=12, z=2, pictures=[barrel])]
    moves = [movement("gun_wait", 40, True, [bob("gun_body", 40, 1)]),
             movement("gun_attack", 18, False, [
                 ("gun_barrel", [key(0), key(6, x=-4, event="attBullet"), key(18)])])]
    return "enemy/enemy_gun/enemy_gun", [
        {"name": "enemy_gun", "bones": bones, "movements": moves}], [body, barrel]


def vehicle_wheel():
    """The wheel of a driving enemy, which its driving behaviour hangs on the enemy's bone
    "401010_chelun": it stands ("wait_1_1"), turns while the vehicle drives ("move_1_1") and
    breaks off as the vehicle dies ("dead_1_1")."""
    tyre = picture("401010_chelun_tyre.png", 14, 14, (40, 40, 40))
    hub = picture("401010_chelun_hub.png", 6, 6, (170, 170, 180))
    bones = [bone("tyre", z=1, pictures=[tyre]), bone("hub", "tyre", z=2, pictures=[hub])]
    moves = [movement("wait_1_1", 30, True),
             movement("move_1_1", 20, True, [("tyre", [key(0), key(20, rotation=360)])]),
             movement("dead_1_1", 20, False, [("tyre", [key(0), key(20, x=10, y=-12,
                                                                      rotation=90)])])]
    return "enemy/401010_chelun/401010_chelun", [
        {"name": "401010_chelun", "bones": bones, "movements": moves}], [tyre, hub]


def enemy_jeep():
    """The armoured jeep (enemy 1004), a vehicle that drives back and forth ("drive") with its
    wheel hung on the bone "401010_chelun" by its driving behaviour."""
    hull = picture("enemy_jeep_hull.png", 48, 20, (110, 110, 60))
    cab = picture("enemy_jeep_cab.png", 20, 14, (90, 90, 50))
    bones = [bone("shenti", x=24, y=18, z=1, pictures=[hull], colliders=[(-24, -10, 48, 20)]),
             bone("cab", "shenti", x=-6, y=17, z=2, pictures=[cab], colliders=[(-10, -7, 20, 14)]),
             bone("401010_chelun", "shenti", x=14, y=-10, z=3)]
    moves = [movement("wait", 40, True, [bob("shenti", 40, 1)]),
             movement("drive", 12, True, [bob("shenti", 12, 2)]),
             movement("jingya", 20, False, [swing("cab", 20, 8)]),
             movement("unattack", 10, False, [swing("shenti", 10, -4)])]
    for death in ENEMY_DEATHS:
        moves.append(movement(death, 24, False, [
            ("shenti", [key(0), key(24, rotation=-20, y=-6, event="deadEnd")])]))
    return "role/enemy_jeep/enemy_jeep", [
        {"name": "enemy_jeep", "bones": bones, "movements": moves}], [hull, cab]


def boss_tank_smoke():
    """The smoke that rises from the chapter boss (enemy 1501) as its second armature: it plays
    the boss's movements beside it and goes when the boss's death ends."""
    puff = picture("boss_tank_smoke_puff.png", 20, 20, (120, 120, 120))
    bones = [bone("smoke", x=20, y=50, z=1, pictures=[puff])]
    moves = [movement(name, 40, loop, [bob("smoke", 40, 6)])
             for name, loop in (("wait", True), ("walk", True), ("charge_loop", True),
                                ("appear_2", False), ("jingya", False), ("charge_start", False),
                                ("charge_end", False), ("transform", False), ("dead", False))]
    return "role/boss_tank_smoke/boss_tank_smoke", [
        {"name": "boss_tank_smoke", "bones": bones, "movements": moves}], [puff]


def hostage():
    """The allied character (enemy 2001): it walks ahead of the player, waves, and has one death
    movement for every cause ("dead")."""
    bones, moves, pictures = enemy("npc_hostage", (70, 130, 200), movement(
        "wave", 20, False, [swing("shou", 20, 40)]))
    moves.append(movement("dead", 24, False, [
        ("shenti", [key(0), key(24, rotation=-90, y=-16)])]))
    return "role/npc_hostage/npc_hostage", [
        {"name": "npc_hostage", "bones": bones, "movements": moves}], pictures


def boss_tank():
    """The chapter boss (enemy 1501): a tank others can stand on (its top is a collision
    shape), entering with a stomp that shakes the screen and dying in a smoking loop. Its turret
    bone "turret" is the one the level scripts change to a broken look."""
    hull = picture("boss_tank_hull.png", 64, 30, (90, 100, 70))
    turret = picture("boss_tank_turret.png", 30, 16, (110, 120, 80))
    barrel = picture("boss_tank_barrel.png", 30, 6, (70, 70, 60))
    bones = [bone("shenti", x=32, y=15, z=1, pictures=[hull], colliders=[(-32, -15, 64, 30)]),
             bone("turret", "shenti", y=23, z=2, pictures=[turret], colliders=[(-15, -8, 30, 16)]),
             bone("paoguan", "turret", x=-28, z=3, pictures=[barrel]),
             bone("top_collisionShape", "shenti", y=15, colliders=[(-30, 0, 60, 6)])]
    moves = [movement("wait", 40, True, [bob("turret", 40, 1)]),
             movement("walk", 20, True, [bob("shenti", 20, 1)]),
             movement("appear_2", 24, False, [("shenti", [key(0, y=80), key(16, y=15,
                                                                              event="onShake3"),
                                                          key(24, y=15)])]),
             movement("jingya", 20, False, [swing("turret", 20, 15)]),
             movement("unattack", 10, False, [swing("shenti", 10, -4)]),
             movement("charge_start", 12, False, [swing("paoguan", 12, -10)]),
             movement("charge_loop", 12, True, [bob("shenti", 12, 2)]),
             movement("charge_end", 12, False, [swing("paoguan", 12, 10)]),
             movement("transform", 20, False, [swing("turret", 20, 180)]),
             # The death smokes on: the frames between loopStart and loopEnd play again.
             movement("dead", 30, False, [("turret", [key(0),
                                                      key(8, rotation=-20, event="loopStart"),
                                                      key(20, rotation=-25, event="loopEnd"),
                                                      key(30)])])]
    return "role/boss_tank/boss_tank", [
        {"name": "boss_tank", "bones": bones, "movements": moves}], [hull, turret, barrel]


def boss_turret_broken():
    """The broken look of the boss tank's turret (level-script part "boss_turret_broken" on the
    bone "turret"): a scorched turret with a glowing crack, smoke rising from it in its first
    movement."""
    shell = picture("boss_turret_broken_shell.png", 30, 16, (70, 60, 50))
    crack = picture("boss_turret_broken_crack.png", 4, 12, (255, 150, 40))
    smoke = picture("boss_turret_broken_smoke.png", 12, 12, (90, 90, 90))
    bones = [bone("shell", z=1, pictures=[shell]),
             bone("crack", "shell", x=4, z=2, pictures=[crack]),
             bone("smoke", "shell", x=-6, y=12, z=3, pictures=[smoke])]
    moves = [movement("smoking", 30, True, [("smoke", [key(0), key(30, y=14, scaleX=1.6,
                                                                  scaleY=1.6)])])]
    return "bone/boss_turret_broken/boss_turret_broken", [
        {"name": "boss_turret_broken", "bones": bones, "movements": moves}], [shell, crack, smoke]


def boss_warlord():
    """The chapter's last boss (enemy 1040): a guard ("skill_1", which also heals at each of its
    frame events), a bullet rain or a summon ("attack_2": "attBullet", then "onShake") and a
    drop of rocks ("attack_3": "appear")."""
    coat = picture("boss_warlord_body.png", 40, 56, (120, 40, 110))
    head = picture("boss_warlord_head.png", 22, 20, (210, 170, 140))
    staff = picture("boss_warlord_staff.png", 8, 60, (230, 200, 60))
    bones = [bone("shenti", x=20, y=28, z=1, pictures=[coat], colliders=[(-20, -28, 40, 56)]),
             bone("tou", "shenti", y=38, z=2, pictures=[head], colliders=[(-11, -10, 22, 20)]),
             bone("zhang_attack_no", "shenti", x=24, y=4, z=3, pictures=[staff])]
    moves = [movement("wait", 40, True, [bob("shenti", 40, 2)]),
             movement("walk", 20, True, [bob("shenti", 20, 3)]),
             movement("unattack", 10, False, [swing("shenti", 10, -6)]),
             movement("skill_1", 30, False, [("zhang_attack_no", [key(0), key(10, rotation=-40,
                                                                              event="heal"),
                                                                  key(20, rotation=-40,
                                                                      event="heal"), key(30)])]),
             movement("attack_2", 30, False, [("zhang_attack_no", [key(0),
                                                                   key(10, y=30, event="attBullet"),
                                                                   key(20, event="onShake"),
                                                                   key(30)])]),
             movement("attack_3", 24, False, [("zhang_attack_no", [key(0), key(8, rotation=90,
                                                                             event="appear"),
                                                                   key(24)])]),
             movement("dead", 30, False, [("shenti", [key(0), key(30, rotation=-90, y=-20)])])]
    return "role/boss_warlord/boss_warlord", [
        {"name": "boss_warlord", "bones": bones, "movements": moves}], [coat, head, staff]


def enemy_kamikaze():
    """The warlord's runner (enemy 100): a flying charge that winds up, charges with its
    "onCollision" at each loop and bursts ("zibao")."""
    body = picture("enemy_kamikaze_body.png", 24, 16, (200, 60, 40))
    burst = picture("enemy_kamikaze_burst.png", 60, 60, (255, 190, 60))
    bones = [bone("shenti", x=12, y=8, z=1, pictures=[body], colliders=[(-12, -8, 24, 16)]),
             bone("baozha_attack_no", x=12, y=8, z=2, pictures=[burst], display=-1)]
    moves = [movement("wait", 30, True, [bob("shenti", 30, 3)]),
             movement("zibao_zhunbei", 20, False, [swing("shenti", 20, 20)]),
             movement("zibao_chongci", 12, True, [("shenti", [key(0), key(6, event="onCollision"),
                                                              key(12)])]),
             movement("zibao", 16, False, [("shenti", [key(0, display=-1)]),
                                           ("baozha_attack_no", [key(0, display=0, scaleX=0.4,
                                                                     scaleY=0.4), key(16)])])]
    for death in ENEMY_DEATHS:
        moves.append(movement(death, 12, False, [("shenti", [key(0), key(12, y=-20)])]))
    return "role/enemy_kamikaze/enemy_kamikaze", [
        {"name": "enemy_kamikaze", "bones": bones, "movements": moves}], [body, burst]


def boss_rock():
    """The warlord's rock (obstacle 1040): it falls in (its first movement), then stands as a
    hit box with a top to stand on."""
    rock = picture("boss_rock.png", 44, 36, (190, 110, 40))
    bones = [bone("shitou", x=22, y=18, pictures=[rock], colliders=[(-22, -18, 44, 36)]),
             bone("shitou_collisionShape", x=22, y=35, colliders=[(-22, -1, 44, 2)])]
    moves = [movement("drop", 16, False, [("shitou", [key(0, y=200), key(16, y=18)])]),
             movement("wait", 30, True),
             movement("unattack", 8, False, [swing("shitou", 8, 6)]),
             movement("dead", 16, False, [("shitou", [key(0), key(16, scaleY=0.2, y=4)])])]
    return "Obstacles/boss_rock/boss_rock", [
        {"name": "boss_rock", "bones": bones, "movements": moves}], [rock]


def enemy_badge(name, colour, styles):
    """A badge over an enemy's head, one movement per style: "<stem>_0", "<stem>_1", ..."""
    pic = picture(f"{name}.png", 20, 12, colour)
    stem = name[2:].lower()
    moves = [movement(f"{stem}_{style}", 30, True, [(f"{name}_gx", [key(0), key(15, y=style + 2),
                                                                     key(30)])])
             for style in range(styles)]
    return f"enemy/{name}/{name}", [{"name": name, "bones": [bone(f"{name}_gx", pictures=[pic])],
                                      "movements": moves}], [pic]


# ---------------------------------------------------------------------------------------------
# Obstacles. Each armature's origin is the lower left corner of its drawing, so its collider
# boxes, placed by the obstacle's position, lie over what it shows.

# The crate (obstacle 1): a hit box and a top others can stand on.


def crate():
    pictures = [picture("crate.png", 30, 30, (160, 120, 70)),
                picture("crate_broken.png", 30, 12, (120, 90, 50))]
    bones = [bone("xiangzi", x=15, y=15, pictures=pictures, colliders=[(-15, -15, 30, 30)]),
             bone("crate_collisionShape", x=15, y=29, colliders=[(-15, -1, 30, 2)])]
    moves = [movement("wait", 30, True),
             movement("unattack", 8, False, [swing("xiangzi", 8, 8)]),
             movement("dead", 20, False, [("xiangzi", [key(0, display=1),
                                                       key(10, event="broken"), key(20)])])]
    return "Obstacles/crate/crate", [{"name": "crate", "bones": bones, "movements": moves}], \
        pictures


# The barrel (obstacle 2): a hit box, a top to stand on and, as it bursts, a blast whose bodies
# meet whoever stands near (frame event "boom" on the blast's collider bone, never hit itself).


def barrel():
    pictures = [picture("barrel.png", 24, 36, (170, 40, 30)),
                picture("barrel_broken.png", 24, 10, (90, 30, 20))]
    blast = picture("barrel_blast.png", 80, 60, (255, 160, 40))
    bones = [bone("tong", x=12, y=18, pictures=pictures, colliders=[(-12, -18, 24, 36)]),
             bone("tong_collisionShape", x=12, y=35, colliders=[(-12, -1, 24, 2)]),
             bone("baozha_attack_no", x=12, y=18, z=1, pictures=[blast], display=-1,
                  colliders=[(-40, -18, 80, 60)])]
    moves = [movement("wait", 30, True),
             movement("unattack", 8, False, [swing("tong", 8, 6)]),
             movement("dead", 20, False, [("tong", [key(0, display=1), key(20)]),
                                          ("baozha_attack_no", [key(0, display=0),
                                                                key(4, event="boom"),
                                                                key(20, display=-1)])])]
    return "Obstacles/barrel/barrel", [{"name": "barrel", "bones": bones, "movements": moves}], \
        pictures + [blast]


# The lift (obstacle 3, a conveyor): a platform to stand on that bullets pass through; its
# "dead" movement drops it with a frame event on its standing bone.


def lift():
    pictures = [picture("lift.png", 120, 16, (90, 110, 130))]
    bones = [bone("pingtai_attack_no", x=60, y=8, pictures=pictures),
             bone("pingtai_collisionShape_attack_no", x=60, y=15,
                  colliders=[(-60, -1, 120, 2)])]
    moves = [movement("wait", 60, True, [bob("pingtai_attack_no", 60, 1)]),
             movement("unattack", 8, False, [bob("pingtai_attack_no", 8, -2)]),
             movement("dead", 20, False, [("pingtai_collisionShape_attack_no",
                                           [key(0), key(10, event="fall"), key(20)])])]
    return "Obstacles/lift/lift", [{"name": "lift", "bones": bones, "movements": moves}], \
        pictures


# ---------------------------------------------------------------------------------------------
# Effects the battle loads and shows, and the lobby's reveal and glow armatures.


def single(path, name, colour, size=(24, 24), frames=12, loop=False, count=1, extra=()):
    description, pictures = effect(name, colour, size, frames, loop, count, extra)
    return path, [description], pictures


def debris_piece(path, name, colour, size, movement_names):
    """A piece of debris: one bone with one picture and the named movements, each a short
    tumble of the picture (the flying code turns the whole piece itself)."""
    pic = picture(f"{name}.png", size[0], size[1], colour)
    moves = [movement(m, 12, True, [(f"{name}_gx", [key(0), key(6, rotation=(i + 1) * 15),
                                                      key(12)])])
             for i, m in enumerate(movement_names)]
    return path, [{"name": name, "bones": [bone(f"{name}_gx", pictures=[pic])],
                   "movements": moves}], [pic]


# The pieces a killed enemy kind throws besides the common body parts, by enemy id: as many
# as the kind's bodyCount.
ENEMY_BODY_PIECES = {1001: 3, 2002: 2}


def enemy_body_piece(enemy, piece):
    name = f"enemy_{enemy}_{piece}"
    return lambda: debris_piece(f"debris/{name}/{name}", name, (120 + 30 * piece, 90, 70),
                                (8 + 2 * piece, 6), ["wait"])


def role_effects():
    """The player's character's own effects, in one file: the four blood splashes (one
    movement each) and the hurt flash of a hit, the heal (health, then armour) and the
    teleport's light."""
    armatures = []
    pictures = []
    for name, colour, size, count, frames in (("FKbj_xue", (190, 0, 20), (14, 14), 4, 12),
                                              ("FKoh", (255, 60, 60), (30, 30), 1, 12),
                                              ("FKjiaxue", (90, 255, 120), (36, 36), 2, 20),
                                              ("chuansong_gx", (120, 200, 255), (40, 90), 1, 30)):
        description, pics = effect(name, colour, size, frames, count=count)
        armatures.append(description)
        pictures += pics
    return "lighteffects/role_effects/role_effects", armatures, pictures


def hit_overlay():
    """The battle screen's hit overlay "FKshanhong": red bars along the four edges of the
    800 x 480 screen (16-point pictures stretched by their bones). Movement 0 flashes them once
    for a hit, movement 1 blinks them on and off until stopped, for low health."""
    bars = (("top", 400, 474, 50, 0.75), ("bottom", 400, 6, 50, 0.75),
            ("left", 6, 240, 0.75, 30), ("right", 794, 240, 0.75, 30))
    pics = [picture(f"FKshanhong_{side}.png", 16, 16, (210, 20, 20)) for side, *_ in bars]
    bones = [bone(f"FKshanhong_{side}", x=x, y=y, scaleX=sx, scaleY=sy, pictures=[pic])
             for (side, x, y, sx, sy), pic in zip(bars, pics)]

    # Off, the bars shrink to nothing rather than show no display: an armature showing no
    # display at all draws its labelled placeholder box.
    def shown_until(frame, duration, loop):
        return movement(f"FKshanhong_{'blink' if loop else 'hit'}", duration, loop,
                        [(f"FKshanhong_{side}", [key(0, tween=False),
                                                 key(frame, scaleX=0, scaleY=0, tween=False)])
                         for side, *_ in bars])

    description = {"name": "FKshanhong", "bones": bones,
                   "movements": [shown_until(6, 6, False), shown_until(6, 12, True)]}
    return description, pics


def battle_effects():
    """The effects the battle reaches through resource keys, in one file."""
    overlay, overlay_pictures = hit_overlay()
    armatures = [overlay]
    pictures = list(overlay_pictures)
    for name, colour, count in (("FKbeiji", (255, 220, 80), 3),
                                ("FKshengli", (250, 210, 60), 1), ("daojishi", (240, 240, 240), 1),
                                ("FKbuff", (80, 200, 120), 6), ("FKshell", (200, 170, 60), 1)):
        description, pics = effect(name, colour, count=count)
        armatures.append(description)
        pictures += pics
    return "lighteffects/battle_effects/battle_effects", armatures, pictures


# The flames over a burning enemy's fire death (movement 0), scaled to the enemy's width.


def burning_body():
    pic = picture("fire.png", 20, 30, (255, 110, 20))
    moves = [movement("burn", 24, False, [("fire_gx", [key(0, scaleY=0.6), key(12, scaleY=1.3),
                                                        key(24, scaleY=0.2)])])]
    return "role/fire/fire", [{"name": "fire", "bones": [bone("fire_gx", y=15, pictures=[pic])],
                               "movements": moves}], [pic]


def big_skill_button():
    description, pictures = effect("bigSkillButton", (90, 160, 255), (40, 40), 20, True, extra=[])
    description["movements"] = [movement("wait_1", 20, True, [bob("bigSkillButton_gx", 20, 2)]),
                                movement("wait_2", 30, True, [bob("bigSkillButton_gx", 30, 1)])]
    return "ui/bigSkillButton", [description], pictures


def weapon_reveal(stage):
    name = f"wuqi_qiang_10_{stage}"
    description, pictures = effect(name, (120 + 40 * stage, 120, 200), (48, 20), 30, True)
    return f"UIWeapon/wuqi_qiang_10/{name}", [description], pictures


def knife_strike():
    """The strike effect of knife 210 worn with skin 1110, shown on the skin's attack bone."""
    description, pictures = effect("FKuser_1110_attack_210", (230, 230, 255), (36, 12), 18)
    return "bone/FKuser_1110_attack_210/FKuser_1110_attack_210", [description], pictures


def prop_armature(name, colour, size, movement_names):
    """A prop of the battle under "prop/<name>/": one bone with one picture and the named
    movements, each a gentle bob (the falling code moves the whole prop itself)."""
    pic = picture(f"{name}.png", size[0], size[1], colour)
    moves = [movement(m, 24, True, [bob(f"{name}_gx", 24, 2)]) for m in movement_names]
    return f"prop/{name}/{name}", [{"name": name, "bones": [bone(f"{name}_gx", pictures=[pic])],
                                    "movements": moves}], [pic]


def sample_props():
    """The props of the sample drop rows (their resName and playName), the glows of goods of
    levels 4 and 5, and the two props an enemy's hurt throws."""
    return [
        lambda: prop_armature("prop_coin", (255, 215, 0), (16, 16), ["wait"]),
        lambda: prop_armature("prop_blood", (220, 40, 40), (16, 20), ["wait"]),
        lambda: prop_armature("prop_ammo", (120, 120, 60), (20, 14), ["wait"]),
        lambda: prop_armature("prop_stone", (90, 160, 255), (16, 16), ["shine"]),
        lambda: prop_armature("prop_shard", (200, 120, 255), (16, 16), ["shine"]),
        lambda: prop_armature("diaoluo_999", (255, 215, 0), (22, 22), ["wait_1"]),
        lambda: prop_armature("diaoluo_998", (120, 200, 255), (22, 22), ["wait_1"]),
        lambda: prop_armature("FKxixue", (200, 0, 60), (14, 14), ["wait_1", "wait_2", "jx"]),
        lambda: prop_armature("lj_380_gx1", (80, 220, 255), (14, 14), ["wait_1", "wait_2"]),
    ]


def fixed_prop_kinds():
    """Props registered by class name: the souls and the wingman chip (turning, movement 0),
    the stone (one movement per stone level) and the ammunition of pistol 10 and rifle 110."""
    return [
        lambda: prop_armature("FKjinghun_1", (170, 255, 170), (14, 14), ["wait"]),
        lambda: prop_armature("FKjinghun_2", (120, 255, 220), (14, 14), ["wait"]),
        lambda: prop_armature("FKjinghun_4", (255, 170, 255), (14, 14), ["wait"]),
        lambda: prop_armature("FKwingmanChip", (200, 200, 80), (14, 12), ["wait"]),
        lambda: prop_armature("FKqhs_fg", (90, 160, 255), (14, 14), ["stone_0", "stone_1", "stone_2"]),
        lambda: prop_armature("FKzdsp", (120, 120, 60), (18, 12), ["sq_10", "jq_110"]),
    ]


def big_skill_cut_in(family=1110, colour=(255, 235, 140)):
    """The big skill of a skin family over the view: a flash that strikes every enemy in view
    ("onCollision", then "onCollision1"), a blast ("attBullet2") and its late z order."""
    name = f"dazhao_{family}"
    pic = picture(name + ".png", 560, 48, colour)
    events = [key(0, scaleX=0.6, scaleY=0.6), key(2, event="onCollision"),
              key(4, event="onCollision1"), key(6, event="attBullet2"),
              key(8, event="zorder"), key(9, scaleX=1.1, scaleY=1.1)]
    bones = [bone("dazhao_gx", x=400, y=240, pictures=[pic])]
    return f"lighteffects/{name}/{name}", [
        {"name": name, "bones": bones,
         "movements": [movement("play", 9, False, [("dazhao_gx", events)])]}], [pic]


def skin_skill_sprite(image=1110, colour=(120, 230, 255)):
    """The skill sprites of a skin look (its bigRes "big_<image>", skill 60501): a small drone
    whose bone "skill_60501" is its strike's collider, following ("run_1_1"), flying back
    ("run_1_2"), striking ("attack_1_1", a hit sound on "onCollision"), waiting and
    appearing."""
    name = f"big_{image}"
    pic = picture(name + ".png", 20, 12, colour)
    bones = [bone("skill_60501", x=10, y=6, pictures=[pic], colliders=[(-10, -6, 20, 12)])]
    moves = [movement("run_1_1", 20, False, [bob("skill_60501", 20, 3)]),
             movement("run_1_2", 20, False, [bob("skill_60501", 20, -3)]),
             movement("attack_1_1", 16, False, [swing("skill_60501", 16, 30, 8, "onCollision")]),
             movement("wait_1_1", 20, True, [bob("skill_60501", 20, 2)]),
             movement("appear_1", 12, False)]
    return f"lighteffects/{name}/{name}", [
        {"name": name, "bones": bones, "movements": moves}], [pic]


def wind_effect():
    """The wind of the big skill of kind 3 around the character."""
    return single("lighteffects/Skinskill3/Skinskill3", "Skinskill3", (200, 255, 230), (60, 40),
                  30, True)


def knife_reveal():
    description, pictures = effect("wuqi_jinzhan_210", (200, 200, 220), (40, 10), 30, True)
    return "UIWeapon/wuqi_jinzhan_210/wuqi_jinzhan_210", [description], pictures


# ---------------------------------------------------------------------------------------------
# Bullets under "bullet/<res>/": a picture flying (movement 0, "fly", looping). A kind that
# explodes carries a blast bone, hidden in flight, whose collider bodies are the blast's reach:
# its "onCollision" frame events hurt what they meet. A blast with a loop phase plays
# "bomb_start", then "bomb_loop" until its time is up, then "bomb_end"; one without plays
# "bomb_end" only. The lob's "mark" shows where its landing preview lands.


def bullet_flight(name, size, colour):
    pic = picture(f"{name}.png", size[0], size[1], colour)
    return pic, bone("zidan", pictures=[pic])


def plain_bullet(name, size, colour):
    pic, body = bullet_flight(name, size, colour)
    moves = [movement("fly", 20, True, [("zidan", [key(0), key(10, rotation=6), key(20)])])]
    return f"bullet/{name}/{name}", [{"name": name, "bones": [body], "movements": moves}], [pic]


def blast(name, reach, colour):
    pic = picture(f"{name}_blast.png", reach, reach, colour)
    half = reach // 2
    return pic, bone("baozha", z=1, pictures=[pic], display=-1,
                     colliders=[(-half, -half, reach, reach)])


def blast_end(frames=12, extra_events=()):
    keys = [key(0, display=0), key(2, event="onCollision")] + [key(f, event=e)
                                                                  for f, e in extra_events]
    return movement("bomb_end", frames, False, [("zidan", [key(0, display=-1)]),
                                                ("baozha", keys + [key(frames, display=-1)])])


def grenade_bullet():
    name = "bullet_grenade"
    pic, body = bullet_flight(name, (10, 10), (60, 110, 50))
    mark = picture(f"{name}_mark.png", 26, 8, (230, 40, 40))
    boom, blast_bone = blast(name, 90, (255, 150, 40))
    hide = ("zidan", [key(0, display=-1)])
    moves = [movement("fly", 16, True, [("zidan", [key(0), key(8, rotation=180), key(16)])]),
             movement("mark", 30, True, [hide, ("biaoji", [key(0, display=0), key(30)])]),
             movement("bomb_start", 8, False, [hide, ("baozha", [key(0, display=0),
                                                                 key(4, event="onCollision"),
                                                                 key(8)])]),
             movement("bomb_loop", 20, True, [hide, ("baozha", [key(0, display=0,
                                                                    event="onCollision"),
                                                                key(10, event="onCollision"),
                                                                key(20)])]),
             blast_end(12, [(6, "onCollision")])]
    bones = [body, bone("biaoji", y=8, pictures=[mark], display=-1), blast_bone]
    return f"bullet/{name}/{name}", [{"name": name, "bones": bones, "movements": moves}], \
        [pic, mark, boom]


def breaking_bullet():
    name = "bullet_broke"
    pic, body = bullet_flight(name, (12, 12), (240, 240, 240))
    boom, blast_bone = blast(name, 50, (255, 230, 120))
    moves = [movement("fly", 20, True, [("zidan", [key(0), key(10, rotation=90), key(20)])]),
             blast_end(12, [(6, "onAsphalt")])]
    return f"bullet/{name}/{name}", [{"name": name, "bones": [body, blast_bone],
                                      "movements": moves}], [pic, boom]


# The flame gun's flame (bullet 122): a tongue of fire before the muzzle whose body burns what
# it touches, flickering (movement 0, "fire").


def flame_bullet():
    name = "bullet_flame"
    pic = picture(f"{name}.png", 60, 16, (255, 120, 30))
    flame = bone("huoyan", x=30, pictures=[pic], colliders=[(-30, -8, 60, 16)])
    moves = [movement("fire", 12, True, [("huoyan", [key(0), key(6, scaleY=1.2), key(12)])])]
    return f"bullet/{name}/{name}", [{"name": name, "bones": [flame], "movements": moves}], [pic]


# The laser gun's beam (bullet 141), played at a fifth of the speed: 0 "xl" the charge (3 s),
# 1 "xl_man" the held full charge, 2 "jg_2" the full beam and 3 "jg_1" the short one. The beam
# bone's body cuts what it meets at each of the beams' frame events.


def laser_bullet():
    name = "bullet_laser"
    glow = picture(f"{name}_glow.png", 16, 16, (120, 220, 255))
    ray = picture(f"{name}_ray.png", 400, 10, (160, 240, 255))
    charge = bone("xuli", pictures=[glow])
    beam = bone("jiguang", x=200, pictures=[ray], display=-1, colliders=[(-200, -5, 400, 10)])
    hide_glow = ("xuli", [key(0, display=-1)])

    def shot(frames, events):
        keys = [key(0, display=0)] + [key(f, event="onCollision") for f in events]
        return hide_glow, ("jiguang", keys + [key(frames, display=-1)])

    moves = [movement("xl", 36, False, [("xuli", [key(0, scaleX=0.3, scaleY=0.3), key(36)])]),
             movement("xl_man", 12, True, [bob("xuli", 12, 1)]),
             movement("jg_2", 10, False, list(shot(10, (2, 4, 6, 8)))),
             movement("jg_1", 10, False, list(shot(10, (2, 5, 8))))]
    return f"bullet/{name}/{name}", [{"name": name, "bones": [charge, beam], "movements": moves}], \
        [glow, ray]


BULLET_SAMPLES = [
    lambda: plain_bullet("bullet_pistol", (14, 4), (255, 230, 90)),
    lambda: plain_bullet("bullet_rifle", (18, 4), (255, 160, 60)),
    lambda: plain_bullet("bullet_enemy", (10, 10), (230, 50, 50)),
    lambda: plain_bullet("bullet_homing", (12, 6), (190, 90, 255)),
    lambda: plain_bullet("bullet_wave", (10, 10), (80, 220, 255)),
    grenade_bullet, breaking_bullet, flame_bullet, laser_bullet,
]

# Particle descriptions (engine/ui's property list: count, duration, rate, texture) with their
# textures beside them: the bullets' sparks on a hit and at the range end, and the trail.
PARTICLES = {
    "armature/lighteffects/beiji": (30, 0.2, 150, (32, 32), (255, 240, 160)),
    "armature/lighteffects/beiji_suo": (20, 0.2, 100, (24, 24), (200, 200, 255)),
    "particle/trail": (40, -1, 60, (6, 6), (255, 200, 120)),
    # The healing a healer sends flying to a hurt ally.
    "particle/cure": (30, -1, 40, (8, 8), (120, 255, 140)),
    # The glow a wingman's particle decorator shows beside it.
    "particle/wingman_glow": (30, -1, 30, (6, 6), (160, 255, 200)),
    # The flames of a burning enemy, emitted while it burns.
    "armature/lighteffects/huo_texture": (30, -1, 40, (10, 14), (255, 120, 30)),
}

# Plain pictures: the trail a bullet kind draws behind it.
PICTURES = {
    "armature/bullet/bullet_trail.png": ((32, 3), (255, 250, 220)),
    # The allied character's health bar: its background and its green fill.
    "ui/Res/battle/npcHp2.png": ((44, 7), (30, 40, 30)),
    "ui/Res/battle/npcHp1.png": ((42, 5), (40, 220, 70)),
}


def write_picture(path, size, colour):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    width, height, pixels, _ = sheet([("picture", size[0], size[1], colour)])
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixels))


# ---------------------------------------------------------------------------------------------
# Wingmen: one small flyer per resource name of the wingman rows, "armature/wingman/<name>". The
# screens alternate "wait_1" and "wait_4" ("wait_3" is the figure of reward cells and reveals);
# in battle a finished movement falls back to movement 1, the battle idle. The body's collider is
# the strike's and the orbit's box; every action raises its frame event on the body. Played at
# speed 0.2, so the movements are short.

WINGMAN_COLOURS = {"wingman_301": (90, 200, 240), "wingman_330": (200, 200, 200),
                   "wingman_331": (120, 230, 140), "wingman_321": (160, 180, 255),
                   "wingman_341": (230, 220, 120), "wingman_351": (190, 140, 90),
                   "wingman_361": (150, 90, 200), "wingman_371": (240, 170, 90),
                   "wingman_381": (240, 110, 110), "wingman_391": (250, 230, 200)}
WINGMAN_ACTIONS = {"shoot": "attBullet", "attack": "onCollision", "attack_2": "dropProp",
                   "cure": "onSkill", "cast": "onSkill", "slow": "onSkill", "pickup": "onSkill",
                   "immune": "onSkill", "float": "onSkill"}


def wingman(name):
    colour = WINGMAN_COLOURS[name]
    body = picture(f"{name}_body.png", 24, 16, colour)
    core = picture(f"{name}_core.png", 8, 8, (255, 255, 255))
    wing = picture(f"{name}_wing.png", 14, 5, tuple(max(0, c - 60) for c in colour))
    bones = [bone("body", z=1, pictures=[body], colliders=[(-12, -8, 24, 16)]),
             bone("core", "body", x=4, y=1, z=2, pictures=[core]),
             bone("wing", "body", x=-8, y=7, z=0, pictures=[wing])]
    moves = [movement("wait_1", 8, True, [bob("body", 8, 2)]),
             movement("battle_wait", 6, True, [bob("body", 6, 2), swing("wing", 6, -20)]),
             movement("wait_4", 8, False, [swing("body", 8, 20)]),
             movement("wait_3", 10, True, [bob("body", 10, 3), swing("wing", 10, -30)]),
             movement("idle", 8, True, [bob("body", 8, 1)]),
             movement("fly", 4, True, [swing("wing", 4, -40), bob("body", 4, 1)]),
             movement("dance", 10, False, [swing("body", 10, 360)]),
             movement("spin", 6, True, [swing("body", 6, 180)])]
    moves += [movement(action, 6, False, [swing("body", 6, -25, 3, event)])
              for action, event in WINGMAN_ACTIONS.items()]
    return f"wingman/{name}", [{"name": name, "bones": bones, "movements": moves}], [body, core,
                                                                                      wing]


WINGMAN_SAMPLES = [lambda name=name: wingman(name) for name in WINGMAN_COLOURS]

# The supporting wingmen's effects, "armature/wingman/<name>": the shield shown on the character,
# the glows of the guards against slowing, poison and falls, and the collector's magnet; each
# loops its one movement.
WINGMAN_EFFECTS = {"shield": ((120, 200, 255), (40, 40)),
                   "gx_immune_slow": ((160, 255, 255), (20, 20)),
                   "gx_immune_poison": ((140, 255, 120), (20, 20)),
                   "gx_float": ((255, 255, 200), (36, 10)),
                   "gx_magnet": ((255, 120, 200), (18, 18))}
WINGMAN_EFFECT_SAMPLES = [
    lambda name=name, look=look: single(f"wingman/{name}", name, look[0], look[1], 12, True)
    for name, look in WINGMAN_EFFECTS.items()]


def write_particle(package, stem, count, duration, rate, size, colour):
    write_picture(os.path.join(package, stem + ".png"), size, colour)
    with open(os.path.join(package, stem + ".plist"), "w") as out:
        out.write("\n".join([
            '<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0"><dict>',
            f"  <key>maxParticles</key><integer>{count}</integer>",
            f"  <key>duration</key><real>{duration}</real>",
            f"  <key>emissionRate</key><real>{rate}</real>",
            f"  <key>textureFileName</key><string>{os.path.basename(stem)}.png</string>",
            "</dict></plist>", ""]))


SAMPLES = [
    hero, gun, rifle, rifle_charge_glow,
    lambda: muzzle_flash("spark_pistol", (255, 230, 120), (16, 10)),
    lambda: muzzle_flash("spark_rifle", (255, 200, 90), (22, 12)), rifleman, gunner, hostage,
    boss_tank, boss_turret_broken, enemy_turret_gun, vehicle_wheel, enemy_jeep,
    boss_tank_smoke,
    boss_warlord, enemy_kamikaze, boss_rock,
    lambda: plain_bullet("bullet_rain", (8, 18), (255, 110, 40)),
    burning_body,
    lambda: enemy_badge("FKtongji", (255, 200, 60), 3),
    lambda: enemy_badge("FKshouwei", (80, 160, 255), 2), crate, barrel, lift, battle_effects, role_effects, big_skill_button,
    knife_reveal, knife_strike, big_skill_cut_in, skin_skill_sprite, wind_effect,
    lambda: weapon_reveal(1), lambda: weapon_reveal(2), lambda: weapon_reveal(3),
    lambda: single("ui/ptgj", "ptgj", (255, 255, 255), (30, 30), 10),
    lambda: single("ui/FKqian_fg", "FKqian_fg", (255, 215, 0), (20, 20), 40, True, count=4),
    lambda: single("ui/FKzhuan_fg", "FKzhuan_fg", (120, 200, 255), (20, 20), 40, True),
    lambda: debris_piece("Element/Element_Body", "Element_Body", (150, 60, 60), (10, 10),
                         [f"pub_{i}" for i in range(1, 8)]),
    lambda: debris_piece("debris/beiji_xue_1/beiji_xue_1", "beiji_xue_1", (170, 0, 0), (12, 12),
                         [f"blood_{i}" for i in range(1, 5)]),
    lambda: debris_piece("debris/beiji_xue_2/beiji_xue_2", "beiji_xue_2", (140, 0, 0), (16, 10),
                         [f"blood_{i}" for i in range(1, 5)]),
    lambda: debris_piece("debris/beiji_jinshu/beiji_jinshu", "beiji_jinshu", (150, 150, 160),
                         (10, 6), [f"wait_{i}" for i in range(1, 6)]),
    lambda: debris_piece("debris/beiji_muxue/beiji_muxue", "beiji_muxue", (150, 100, 50), (12, 5),
                         [f"wait_{i}" for i in range(1, 6)]),
    lambda: debris_piece("debris/FKElement_Shell/FKElement_Shell", "FKElement_Shell",
                         (220, 180, 60), (6, 3), ["shell"]),
    *[enemy_body_piece(enemy, piece) for enemy, pieces in ENEMY_BODY_PIECES.items()
      for piece in range(1, pieces + 1)],
    lambda: debris_piece("debris/debris_crate/debris_crate", "debris_crate", (140, 100, 60),
                         (9, 5), [f"wait_{i}" for i in range(1, 4)]),
    lambda: debris_piece("debris/debris_barrel/debris_barrel", "debris_barrel", (150, 40, 30),
                         (8, 6), [f"wait_{i}" for i in range(1, 3)]),
    lambda: single("lighteffects/lj_320_gx2/lj_320_gx2", "lj_320_gx2", (120, 255, 255), (30, 8),
                   20, True),
    lambda: single("gun/js_huohuayan", "js_huohuayan", (255, 140, 0), (12, 12), 8),
] + sample_props() + fixed_prop_kinds() + BULLET_SAMPLES + WINGMAN_SAMPLES + \
    WINGMAN_EFFECT_SAMPLES

# The developer's figure put together from parts: the body "max" with one bone per part, each
# showing a stand-in box until the part's own armature hangs on it.
TEST_FIGURE_BONES = {"max_tou": (0, 120, 36, 36, (240, 200, 160)),
                     "max_xiong": (0, 70, 48, 60, (60, 120, 200)),
                     "max_yaodai": (0, 34, 50, 12, (90, 60, 30)),
                     "max_tui": (0, 0, 40, 56, (50, 50, 70)),
                     "max_shou1": (-38, 74, 16, 54, (230, 190, 150)),
                     "max_shou2": (38, 74, 16, 54, (220, 180, 140))}
# Each part armature and the bone of "max" it hangs on.
TEST_FIGURE_PARTS = {"max_tou": "max_tou", "max_tui": "max_tui", "max_shenti": "max_xiong",
                     "max_shou2": "max_shou2", "max_shou1": "max_shou1",
                     "max_yaodai": "max_yaodai"}


def test_figure_body():
    pictures = [picture(f"{b}_box.png", w, h, c) for b, (_, _, w, h, c) in
                TEST_FIGURE_BONES.items()]
    bones = [bone(b, x=x, y=y, z=i, pictures=[pictures[i]])
             for i, (b, (x, y, _, _, _)) in enumerate(TEST_FIGURE_BONES.items())]
    moves = [movement("stand", 40, True, [bob("max_xiong", 40, 2)])]
    return "test/max/max", [{"name": "max", "bones": bones, "movements": moves}], pictures


def test_figure_part(part):
    """A part: one bone with its picture, a still movement 0 and a swaying movement 1."""
    _, _, w, h, colour = TEST_FIGURE_BONES[TEST_FIGURE_PARTS[part]]
    pic = picture(f"{part}.png", w - 4, h - 4, tuple(min(255, c + 40) for c in colour))
    moves = [movement("still", 20, True, [(f"{part}_gx", [key(0), key(20)])]),
             movement("sway", 30, True, [swing(f"{part}_gx", 30, 8)])]
    return f"test/{part}/{part}", [{"name": part, "bones": [bone(f"{part}_gx", pictures=[pic])],
                                    "movements": moves}], [pic]


SAMPLES += [test_figure_body] + [lambda part=part: test_figure_part(part)
                                 for part in TEST_FIGURE_PARTS]


# The start screen and the lobby: the title "shouye" (still, then moving once loading ends),
# the logo "logo" (movement 0 loops until a loop completes, then movement 1), the lobby's
# backdrop, the festival characters and the wingman of tomorrow's prize.
def start_title():
    pic = picture("shouye_title.png", 220, 60, (200, 60, 40))
    moves = [movement("still", 20, True, [("shouye_gx", [key(0), key(20)])]),
             movement("wave", 40, True, [bob("shouye_gx", 40, 6)])]
    return "shouye/shouye", [{"name": "shouye", "bones": [bone("shouye_gx", pictures=[pic])],
                              "movements": moves}], [pic]


def start_logo():
    pic = picture("logo_mark.png", 120, 40, (255, 210, 90))
    moves = [movement("intro", 30, True, [("logo_gx", [key(0, scaleX=0.6, scaleY=0.6),
                                                       key(30)])]),
             movement("shine", 40, True, [swing("logo_gx", 40, 6)])]
    return "logo/logo", [{"name": "logo", "bones": [bone("logo_gx", pictures=[pic])],
                          "movements": moves}], [pic]


LOBBY_SAMPLES = [
    start_title, start_logo,
    lambda: single("home/home_1", "home_1", (60, 120, 90), (60, 30), 40, True),
    lambda: single("role/nianshou/nianshou", "nianshou", (220, 40, 40), (40, 40), 30, True),
    lambda: single("role/nianshou_2/nianshou_2", "nianshou_2", (240, 120, 40), (40, 40), 30, True),
    lambda: single("wingman/FKlj_361", "FKlj_361", (255, 230, 120), (30, 30), 20, True),
]
SAMPLES += LOBBY_SAMPLES
# The lobby's pictures: the backdrop, the "today" faces of the sign-in, the world-boss cell.
PICTURES.update({
    "ui/zhuye/home_bg.png": ((1200, 720), (28, 44, 36)),
    "ui/zhuye/text_today_1.png": ((90, 18), (90, 200, 90)),
    "ui/zhuye/text_today_2.png": ((90, 18), (120, 120, 120)),
    "ui/zhuye/zhuye_zaixian6.png": ((20, 20), (200, 80, 80)),
    "ui/zhuye/zhuye_zaixian7.png": ((20, 20), (90, 90, 90)),
})

# The hero figures of the battle result dialogs, one per skin (1110 to 1160 are 1 to 6): a
# standing character of four boxes in the skin's colours, breathing in its first movement.
SKIN_FIGURE_COLOURS = [(200, 80, 60), (60, 140, 200), (90, 180, 90), (180, 90, 200),
                       (220, 180, 60), (120, 120, 120)]


def skin_figure(number):
    name = f"skinArmature_{number}"
    colour = SKIN_FIGURE_COLOURS[number - 1]
    pictures = [picture(f"{name}_tui.png", 44, 60, (50, 50, 70)),
                picture(f"{name}_shenti.png", 56, 70, colour),
                picture(f"{name}_tou.png", 40, 40, (240, 200, 160)),
                picture(f"{name}_shou.png", 18, 60, tuple(max(0, c - 40) for c in colour))]
    bones = [bone("tui", y=30, pictures=[pictures[0]]),
             bone("shenti", y=95, z=1, pictures=[pictures[1]]),
             bone("tou", parent="shenti", y=55, z=2, pictures=[pictures[2]]),
             bone("shou", parent="shenti", x=36, y=5, z=3, pictures=[pictures[3]])]
    moves = [movement("stand", 40, True, [bob("shenti", 40, 2), swing("shou", 40, 6)]),
             movement("win", 30, False, [swing("shou", 30, -80)])]
    return f"UiRole/{name}", [{"name": name, "bones": bones, "movements": moves}], pictures


SAMPLES += [lambda number=number: skin_figure(number) for number in range(1, 7)]

# The level scripts' presentation and platforms (stage 11's section 119): the warning sign
# flashed at the screen's right edge, a lift whose run raises the frame event "step" on every
# frame (the script steps the platform on it), an alarm post that sees the character coming
# and plays "alarm", and a veil the character walks through (no bone of either is ever hit).


def warning_sign():
    sign = picture("warning_sign.png", 64, 56, (230, 50, 30))
    mark = picture("warning_mark.png", 10, 34, (255, 240, 200))
    bones = [bone("warning_gx", pictures=[sign]),
             bone("warning_mark", parent="warning_gx", y=4, z=1, pictures=[mark])]
    moves = [movement("play", 20, True, [("warning_gx", [key(0), key(10, scaleX=1.2, scaleY=1.2),
                                                         key(20)])])]
    return "ui/warning", [{"name": "warning", "bones": bones, "movements": moves}], [sign, mark]


def stepping_lift():
    pictures = [picture("lift_step.png", 120, 16, (70, 150, 170))]
    bones = [bone("pingtai_attack_no", x=60, y=8, pictures=pictures),
             bone("pingtai_collisionShape_attack_no", x=60, y=15,
                  colliders=[(-60, -1, 120, 2)])]
    moves = [movement("run", 2, True, [("pingtai_attack_no", [key(0, event="step"),
                                                              key(1, event="step"), key(2)])])]
    return "Obstacles/lift_step/lift_step", [{"name": "lift_step", "bones": bones,
                                              "movements": moves}], pictures


def alarm_post():
    pole = picture("alarm_pole.png", 8, 90, (110, 110, 120))
    lamp = picture("alarm_lamp.png", 24, 18, (255, 170, 30))
    bones = [bone("gan_attack_no", x=4, y=45, pictures=[pole]),
             bone("deng_attack_no", x=4, y=99, z=1, pictures=[lamp])]
    moves = [movement("wait", 30, True),
             movement("alarm", 20, True, [swing("deng_attack_no", 20, 30)])]
    return "Obstacles/alarm_post/alarm_post", [{"name": "alarm_post", "bones": bones,
                                                "movements": moves}], [pole, lamp]


def veil():
    panel = picture("veil.png", 60, 150, (120, 170, 230))
    bones = [bone("mu_attack_no", x=30, y=75, pictures=[panel])]
    return "Obstacles/veil/veil", [{"name": "veil", "bones": bones,
                                    "movements": [movement("wait", 30, True)]}], [panel]


SAMPLES += [warning_sign, stepping_lift, alarm_post, veil]

# The big skill's flash of the other skin families, each in a colour of its own: 1120 the
# stealth, 1130 the big-skill gun, 1140 the wind, 1150 the timed skill sprites.
BIG_SKILL_FAMILY_COLOURS = {1120: (170, 140, 255), 1130: (255, 150, 90),
                            1140: (150, 255, 200), 1150: (120, 210, 255)}
SAMPLES += [lambda family=family, colour=colour: big_skill_cut_in(family, colour)
            for family, colour in BIG_SKILL_FAMILY_COLOURS.items()]
# The big skill's flash of skin family 1160 (skins 1160 and 1161), which the battle loads by the
# worn skin's family like the others.
SAMPLES += [lambda: big_skill_cut_in(1160, (255, 120, 170))]
# The second skin look's skill sprites (its bigRes "big_1120"), loaded with the skin.
SAMPLES += [lambda: skin_skill_sprite(1120, (200, 170, 255))]
# The minimap pins the level scripts put up by number.
PICTURES.update({f"ui/ditu/map_small{n}.png": ((8, 8), colour) for n, colour in
                 [(1, (255, 220, 60)), (3, (255, 90, 40)), (4, (90, 200, 255))]})

# Sheets named otherwise than their armature file: the lobby loads the knife reveal's sheet by
# the knife id followed by 0.
SHEET_STEMS = {
    "UIWeapon/wuqi_jinzhan_210/wuqi_jinzhan_210": "UIWeapon/wuqi_jinzhan_210/wuqi_jinzhan_2100",
}

# Sheets beside a reveal armature that the lobby loads by name as well.
EXTRA_SHEETS = {
    "UIWeapon/wuqi_qiang_10/wuqi_qiang_10_gx": [picture("wuqi_qiang_10_gx.png", 48, 20,
                                                        (255, 255, 200))],
    # The battle's tally of kills, in Chinese and in English, and the player's character's glow.
    "enemy/FKtongji0_CN": [picture("FKtongji0_CN.png", 40, 16, (255, 220, 120))],
    "enemy/FKtongji0_EN": [picture("FKtongji0_EN.png", 40, 16, (255, 220, 120))],
    "role/FKuser_tygx": [picture("FKuser_tygx.png", 24, 24, (255, 255, 210))],
    # The bullets' shared sheet.
    "bullet/bullet_common": [picture("bullet_common_glow.png", 8, 8, (255, 255, 200))],
}


# ---------------------------------------------------------------------------------------------
# The player's skin 1120 (the huntsman): skin 1110's bones and movements, the revival pose
# among them, on pictures of its own colours so that the two sheets' frames keep apart.
HUNTSMAN_COLOURS = {"hero_body.png": (90, 130, 70), "hero_head.png": (220, 180, 140),
                    "hero_arm.png": (80, 110, 60), "hero_legs.png": (70, 70, 50)}


def huntsman():
    _, armatures, pictures = hero()
    renamed = {p[0]: "hero_1120_" + p[0][len("hero_"):] for p in pictures}
    armature = json.loads(json.dumps(armatures[0]))
    armature["name"] = "hero_1120"
    for entry in armature["bones"]:
        for display in entry.get("displays", []):
            display["name"] = renamed[display["name"]]
    pictures = [picture(renamed[name], w, h, HUNTSMAN_COLOURS[name]) for name, w, h, _ in pictures]
    return "role/hero_1120/hero_1120", [armature], pictures


SAMPLES += [huntsman]


# ---------------------------------------------------------------------------------------------
# The reveal armatures of the other sample guns and knives, which the start screen preloads and
# the armory shows: for a gun one armature and sheet per upgrade stage and its glow sheet, for a
# knife one armature whose sheet is named by its id followed by 0.
REVEAL_GUNS = [11, 20, 21, 22, 23, 24, 110, 132]
REVEAL_KNIVES = [211, 220, 230, 240, 250, 251, 252, 253, 254, 255, 256, 257, 258]


def reveal_colour(weapon_id):
    return (80 + weapon_id * 37 % 160, 80 + weapon_id * 53 % 160, 80 + weapon_id * 71 % 160)


def gun_reveal(gun, stage):
    name = f"wuqi_qiang_{gun}_{stage}"
    description, pictures = effect(name, reveal_colour(gun + stage), (48, 20), 30, True)
    return f"UIWeapon/wuqi_qiang_{gun}/{name}", [description], pictures


def other_knife_reveal(knife):
    name = f"wuqi_jinzhan_{knife}"
    description, pictures = effect(name, reveal_colour(knife), (40, 10), 30, True)
    return f"UIWeapon/{name}/{name}", [description], pictures


SAMPLES += [lambda gun=gun, stage=stage: gun_reveal(gun, stage)
            for gun in REVEAL_GUNS for stage in (1, 2, 3)]
SAMPLES += [lambda knife=knife: other_knife_reveal(knife) for knife in REVEAL_KNIVES]
SHEET_STEMS.update({f"UIWeapon/wuqi_jinzhan_{knife}/wuqi_jinzhan_{knife}":
                    f"UIWeapon/wuqi_jinzhan_{knife}/wuqi_jinzhan_{knife}0"
                    for knife in REVEAL_KNIVES})
EXTRA_SHEETS.update({f"UIWeapon/wuqi_qiang_{gun}/wuqi_qiang_{gun}_gx":
                     [picture(f"wuqi_qiang_{gun}_gx.png", 48, 20, (255, 255, 200))]
                     for gun in REVEAL_GUNS})


def write_sheet(root, stem, pictures):
    folder, base = os.path.split(stem)
    os.makedirs(os.path.join(root, folder), exist_ok=True)
    width, height, pixels, places = sheet(pictures)
    with open(os.path.join(root, folder, base + ".png"), "wb") as out:
        out.write(png_bytes(width, height, pixels))
    with open(os.path.join(root, folder, base + ".plist"), "w") as out:
        out.write(plist_text(places, base + ".png"))


def main():
    package = sys.argv[1] if len(sys.argv) > 1 else "Resources"
    root = os.path.join(package, "armature")
    for make in SAMPLES:
        stem, armatures, pictures = make()
        folder = os.path.dirname(stem)
        sheet_stem = SHEET_STEMS.get(stem, stem)
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        document = {"sheets": [os.path.basename(sheet_stem) + ".plist"], "armatures": armatures}
        with open(os.path.join(root, stem + ".ExportJson"), "w") as out:
            json.dump(document, out, separators=(",", ":"))
            out.write("\n")
        write_sheet(root, sheet_stem, pictures)
    for stem, pictures in EXTRA_SHEETS.items():
        write_sheet(root, stem, pictures)
    for stem, (count, duration, rate, size, colour) in PARTICLES.items():
        write_particle(package, stem, count, duration, rate, size, colour)
    for path, (size, colour) in PICTURES.items():
        write_picture(os.path.join(package, path), size, colour)


if __name__ == "__main__":
    main()
