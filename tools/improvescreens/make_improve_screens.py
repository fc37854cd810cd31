#!/usr/bin/env python3
"""Writes the screen files of the properties panel and the improvement dialogs into
Resources/ui/ccb/.

The properties panel ("PropertiesCell", embedded by the armory and the skin screen), the
level-up dialog ("Weapon_upgradeDialog" and its "_black" look), the strengthen dialog
("Gemstone_strengthenDialog") and the stone fusion dialog ("Gemstone_synthesisDialog"). A
member name here is the name the screen's class binds; the opening timelines come in a "_CH"
and an "_EN" form, the one the language switch picks. It reuses the shop screens' node helpers.
Run it from anywhere: python3 tools/improvescreens/make_improve_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))

from make_shop_screens import button, colour, document, label, particles, sprite, write  # noqa: E402

WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
ICE = [160, 230, 255]
GREY = [150, 150, 160]
PANEL = [34, 40, 62]
PLATE = [48, 58, 92]
LANGUAGES = ("CH", "EN")
# Every event of a button that shows something while it is held.
HELD_EVENTS = ["touchDown", "dragInside", "dragOutside", "dragEnter", "dragExit", "touchUpInside",
               "touchUpOutside", "touchCancel"]


def held_button(selector, at, size, title, rgb, children=None, **extra):
    node = button(selector, at, size, title, rgb, children, **extra)
    node["control"]["events"] = HELD_EVENTS
    return node


def shown_in(timelines, shown):
    """Key frames that show the node in the timelines named in `shown` and hide it in the rest."""
    return {name: {"visible": [{"time": 0, "value": name in shown}]} for name in timelines}


def dialog_frame(size, children, keyframes=None):
    """The dimmer (tag 2) and the panel (tag 1), both on the 1280 x 720 design that the dialog's
    fit scales to the window; the panel draws its 800 x 480 layout at 1.6 with the frame
    "closeNode" in the middle."""
    width, height = size
    frame = {"kind": "Node", "member": "closeNode", "size": [width, height],
             "position": [(800 - width) // 2, (480 - height) // 2],
             "children": [colour(size, PANEL)] + children}
    if keyframes:
        frame["keyframes"] = keyframes
    centred = {"anchor": [0.5, 0.5], "position": [50, 50], "positionUnit": "percent"}
    return [colour((1280, 720), [0, 0, 0], opacity=160, tag=2, ignoreAnchor=False, **centred),
            {"kind": "Node", "tag": 1, "size": [1280, 720], **centred,
             "children": [{"kind": "Node", "scale": 1.6, "children": [frame]}]}]


def timelines_of(names, length, callbacks=None):
    timelines = []
    for name in names:
        timeline = {"name": name, "length": length}
        if callbacks and name in callbacks:
            timeline["callbacks"] = [{"time": length, "selector": callbacks[name],
                                      "target": "root"}]
        timelines.append(timeline)
    return timelines


def localised(stems):
    return [stem + "_" + language for stem in stems for language in LANGUAGES]


# ---- The properties panel --------------------------------------------------------------

PANEL_TIMELINES = ["TL_Hero", "TL_Weapon", "TL_Melee", "TL_Drone"]


def skill_button(number, tag, at):
    lock = sprite("common/icon_lock.png", (30, 30), tag=1, size=[14, 14], visible=False)
    return held_button("onSkill", at, (40, 40), "", (90, 70, 120), [lock],
                       member="skillControl%d" % number, tag=tag)


def group(children, shown):
    """A node that the timelines in `shown` show: the panel sets its children's own visibility."""
    return {"kind": "Node", "children": children, "keyframes": shown_in(PANEL_TIMELINES, shown)}


def caption(text, at, shown):
    return label(text, at, 12, GREY, keyframes=shown_in(PANEL_TIMELINES, shown))


def properties_cell():
    hero = {"TL_Hero"}
    weapons = {"TL_Weapon", "TL_Melee"}
    gun = {"TL_Weapon"}
    traits = {"TL_Hero", "TL_Drone"}
    children = [colour((280, 370), [40, 52, 86]),
                label("", (140, 345), 13, WHITE, member="introduceLabel", dimensions=[260, 40],
                      hAlign="center"),
                label("", (140, 312), 13, ICE, member="dronePropertiesLabel",
                      keyframes=shown_in(PANEL_TIMELINES, {"TL_Drone"}))]
    # The skin's health, grenade and armour on the left, its skill below them.
    for number, name in ((1, "Health"), (2, "Grenade"), (3, "Armour")):
        y = 290 - (number - 1) * 22
        children.append(caption(name, (40, y), hero))
        children.append(label("", (105, y), 13, WHITE, member="propertiesLabel%d" % number))
    children.append(label("", (140, 222), 12, WHITE, member="propertiesLabel4",
                          dimensions=[260, 18], hAlign="left"))
    # A weapon's damage, its fire rate and its clip on the right (a skin's skill name there).
    children += [caption("Damage/s", (175, 290), weapons), caption("Skill", (175, 290), hero),
                 label("", (245, 290), 13, WHITE, member="propertiesLabel5"),
                 label("", (205, 268), 12, WHITE, member="propertiesLabel6",
                       dimensions=[170, 18], hAlign="center"),
                 caption("Clip", (175, 246), gun),
                 label("", (235, 246), 13, WHITE, member="propertiesLabel7")]
    lines = [label("", (140, 200 - (number - 1) * 18), 12, WHITE, member="specialityLabel%d" % number,
                   dimensions=[260, 18], hAlign="left") for number in range(1, 6)]
    children.append(group(lines, traits))
    gun_skills = []
    for number in range(1, 7):
        row, column = (number - 1) // 3, (number - 1) % 3
        at = (50 + column * 90, 180 - row * 74)
        gun_skills.append(skill_button(number, number, at))
        gun_skills.append(label("", (at[0], at[1] - 30), 11, WHITE, member="skillLabel%d" % number))
    children.append(group(gun_skills, gun))
    knife_skills = []
    for number, tag in ((7, 1), (8, 2)):
        at = (95 + (number - 7) * 90, 180)
        knife_skills.append(skill_button(number, tag, at))
        knife_skills.append(label("", (at[0], at[1] - 30), 11, WHITE, member="skillLabel%d" % number))
    children.append(group(knife_skills, {"TL_Melee"}))
    children += [
        button("onStar", (50, 20), (84, 30), "Level up", (60, 110, 70), member="starControl"),
        button("onUp", (140, 20), (84, 30), "Quality", (120, 80, 140), member="upControl",
               visible=False),
        button("onSynthesis", (230, 20), (84, 30), "Strengthen", (140, 90, 50),
               member="synthesisControl"),
    ]
    root = {"kind": "Layer", "class": "PropertiesCell", "size": [280, 370], "children": children}
    write("PropertiesCell", document(root, timelines_of(PANEL_TIMELINES, 0.1)))


# ---- The level-up dialog ---------------------------------------------------------------

UPGRADE_TIMELINES = localised(["tlWeapon", "tlHero", "tlWingman"])


def figure_panel(member, at, tags, shown):
    rows = []
    for tag in range(1, tags + 1):
        rows.append(label("", (30 + ((tag - 1) % 2) * 90, 100 - ((tag - 1) // 2) * 26), 14,
                          WHITE if tag % 2 else GOLD, tag=tag))
    return {"kind": "Node", "member": member, "size": [200, 120], "position": list(at),
            "children": [colour((200, 120), PLATE)] + rows,
            "keyframes": shown_in(UPGRADE_TIMELINES, shown)}


def upgrade_dialog(black):
    weapon_like = {name for name in UPGRADE_TIMELINES if not name.startswith("tlHero")}
    hero = {name for name in UPGRADE_TIMELINES if name.startswith("tlHero")}
    wingman = {name for name in UPGRADE_TIMELINES if name.startswith("tlWingman")}
    children = [
        label("Level up", (330, 380), 20, GOLD),
        {"kind": "Node", "member": "gun_1Node", "position": [150, 300]},
        {"kind": "Node", "member": "gun_2Node", "position": [510, 300]},
        label("Next level", (150, 240), 14, GREY),
        label("Level 5", (510, 240), 14, GREY),
        figure_panel("upgrade_1Node", (50, 110), 5, weapon_like),
        figure_panel("upgrade_2Node", (410, 110), 5, weapon_like),
        figure_panel("hero_upgrade_1Node", (50, 110), 6, hero),
        figure_panel("hero_upgrade_2Node", (410, 110), 6, hero),
        label("", (150, 96), 13, ICE, member="hurtTypeLabel1", keyframes=shown_in(UPGRADE_TIMELINES, wingman)),
        label("", (510, 96), 13, ICE, member="hurtTypeLabel2", keyframes=shown_in(UPGRADE_TIMELINES, wingman)),
        sprite("Hero/Hero_Role_1.png", (100, 260), member="nameSprite1", size=[60, 24],
               keyframes=shown_in(UPGRADE_TIMELINES, hero)),
        sprite("Hero/Hero_Role_1.png", (460, 260), member="nameSprite2", size=[60, 24],
               keyframes=shown_in(UPGRADE_TIMELINES, hero)),
        sprite("Hero/Hero_UpStar_1.png", (200, 260), member="hero_1Sprite", size=[60, 24],
               keyframes=shown_in(UPGRADE_TIMELINES, hero)),
        sprite("Hero/Hero_UpStar_1.png", (560, 260), member="hero_2Sprite", size=[60, 24],
               keyframes=shown_in(UPGRADE_TIMELINES, hero)),
        particles("particle_1FX", (150, 300)),
        particles("particle_2FX", (510, 300)),
        {"kind": "Node", "member": "partsNode", "size": [200, 50], "position": [50, 50],
         "children": [label("0/0", (140, 25), 14, WHITE, tag=2),
                      {"kind": "File", "file": "ccb/Activity_sign_2Dialog.ccbi", "tag": 3,
                       "position": [0, 0], "scale": 0.5}]},
        button("onUpgrade_1", (150, 24), (150, 36), "", (60, 110, 70), member="upgrade_1Control",
               children=[label("0", (95, 18), 15, WHITE, tag=2),
                         sprite("common/icon_gold_2.png", (30, 18), tag=3, size=[24, 24], scale=0.4),
                         colour((10, 10), [220, 40, 40], at=(140, 26), tag=4, visible=False)]),
        sprite("Text_CH/Weapon_Text_Weapon_1.png", (470, 90), member="explain_1Sprite",
               size=[120, 24]),
        sprite("Text_CH/Weapon_Text_Weapon_1.png", (600, 90), member="explain_2Sprite",
               size=[120, 24]),
        label("", (470, 66), 12, WHITE, member="explain_1Label", dimensions=[130, 30]),
        label("", (600, 66), 12, WHITE, member="explain_2Label", dimensions=[130, 30]),
        label("", (535, 44), 15, GOLD, member="priceLabel"),
        button("onUpgrade_2", (535, 20), (150, 32), "To level 5", (140, 90, 50),
               member="upgrade_2Control"),
        button("onClose", (680, 380), (40, 36), "X", (150, 40, 40), member="closeControl"),
    ]
    if black:
        children.insert(0, colour((700, 400), [12, 12, 16]))
    root = {"kind": "Layer", "class": "Weapon_upgradeDialog", "size": [100, 100],
            "sizeUnit": "percent", "children": dialog_frame((700, 400), children)}
    name = "Weapon_upgradeDialog" + ("_black" if black else "")
    write(name, document(root, timelines_of(UPGRADE_TIMELINES, 0.3)))


# ---- The strengthen dialog -------------------------------------------------------------

STRENGTHEN_TIMELINES = localised(["tlInto", "tlInto_gems", "tlInto2", "tlInto_gems2"])


def strengthen_dialog():
    gems = {name for name in STRENGTHEN_TIMELINES if "_gems" in name}
    places = []
    for tag in range(1, 8):
        places.append(button("onGo", (80 + (tag - 1) * 90, 40), (80, 30), "Place %d" % tag,
                             (70, 90, 140), member="go_%dControl" % tag, tag=tag))
    children = [
        label("Strengthen", (350, 380), 20, GOLD),
        {"kind": "Node", "member": "weaponNode", "position": [160, 260]},
        label("0", (420, 320), 20, WHITE, member="level_1Label"),
        label(">", (470, 320), 20, GREY),
        label("1", (520, 320), 20, GOLD, member="level_2Label"),
        sprite("skin/quality_1_CH.png", (600, 320), member="level_3Label", size=[32, 32]),
        label("Gold", (400, 280), 14, GREY),
        label("0", (500, 280), 15, WHITE, member="moneyLabel"),
        label("Diamonds", (400, 256), 14, GREY, keyframes=shown_in(STRENGTHEN_TIMELINES, gems)),
        label("0", (500, 256), 15, ICE, member="gemsLabel",
              keyframes=shown_in(STRENGTHEN_TIMELINES, gems)),
        label("Stones", (400, 232), 14, GREY),
        label("0/0", (500, 232), 15, WHITE, member="gemstoneLabel"),
        label("Chance", (400, 208), 14, GREY),
        label("0%", (490, 208), 15, WHITE, member="probability_1Label"),
        label("", (550, 208), 15, GOLD, member="probability_2Label"),
        label("0", (120, 170), 15, WHITE, member="hurt_1Label"),
        label("0", (220, 170), 15, GOLD, member="hurt_2Label"),
        label("", (300, 170), 15, GOLD, member="hurt_3Label"),
        particles("particle", (160, 260)),
        particles("infernalFx", (160, 260)),
        button("onSynthesis", (420, 110), (130, 34), "Fuse stones", (120, 80, 140),
               member="synthesisControl"),
        button("onDetermine", (580, 110), (130, 34), "Strengthen", (60, 110, 70),
               member="determineControl"),
        button("onClose", (680, 380), (40, 36), "X", (150, 40, 40), member="closeControl"),
    ] + places
    root = {"kind": "Layer", "class": "Gemstone_strengthenDialog", "size": [100, 100],
            "sizeUnit": "percent", "children": dialog_frame((720, 410), children)}
    write("Gemstone_strengthenDialog", document(root, timelines_of(STRENGTHEN_TIMELINES, 0.3)))


# ---- The stone fusion dialog -----------------------------------------------------------

def stepper(selector, at, title):
    return held_button(selector, at, (36, 36), title, (70, 90, 140))


def synthesis_dialog():
    held = []
    for tag in range(1, 7):
        held.append({"kind": "Node", "tag": tag, "position": [40 + (tag - 1) * 90, 0], "children": [
            sprite("Mall/Mall_Strong_%d.png" % tag, (0, 20), size=[36, 36]),
            label("x0", (0, -10), 13, WHITE, tag=1)]})
    kinds = [button("onGemstone", (60 + (tag - 1) * 110, 290), (100, 30), "Stone %d" % tag,
                    (70, 90, 140), member="gemstone_%dControl" % tag, tag=tag)
             for tag in range(1, 6)]
    children = [
        label("Stone fusion", (320, 350), 20, GOLD),
        {"kind": "Node", "member": "gemstoneNode", "position": [50, 230], "children": held},
    ] + kinds + [
        sprite("huodong/huodong_wupinkuang_1.png", (180, 170), member="stoneBgSprite1", size=[60, 60]),
        sprite("Mall/Mall_Strong_1.png", (180, 170), member="stoneSprite1", size=[44, 44]),
        sprite("huodong/huodong_wupinkuang_1.png", (460, 170), member="stoneBgSprite2", size=[60, 60]),
        sprite("Mall/Mall_Strong_2.png", (460, 170), member="stoneSprite2", size=[44, 44]),
        label("0", (180, 125), 15, WHITE, member="stoneNumLabel1"),
        label("=>", (320, 170), 20, GREY),
        label("0", (460, 125), 15, WHITE, member="stoneNumLabel2"),
        stepper("onReduce", (270, 90), "-"),
        stepper("onPlus", (370, 90), "+"),
        label("Gold", (260, 56), 14, GREY),
        label("0", (360, 56), 15, GOLD, member="goldNeedLabel"),
        button("onSynthesis", (320, 22), (130, 32), "", (60, 110, 70), member="synthesisControl",
               children=[label("Fuse", (65, 16), 15, WHITE)]),
        button("onClose", (620, 350), (40, 36), "X", (150, 40, 40)),
    ] + [particles("particle_%dFX" % n, (60 + (n - 1) * 110, 290)) for n in range(1, 6)]
    root = {"kind": "Layer", "class": "Gemstone_synthesisDialog", "size": [100, 100],
            "sizeUnit": "percent", "children": dialog_frame((660, 390), children)}
    write("Gemstone_synthesisDialog", document(root))


if __name__ == "__main__":
    properties_cell()
    for black in (False, True):
        upgrade_dialog(black)
    strengthen_dialog()
    synthesis_dialog()
