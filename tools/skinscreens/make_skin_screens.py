#!/usr/bin/env python3
"""Writes the screen files of the hero skins and the quality-up dialogs into Resources/ui/ccb/.

The skin card ("HeroCell"), the skin screen ("HeroLayer"), the skin quality-up dialog
("Hero_AdvancedDialog") and the wingman quality-up dialog ("Wingman_upgradeDialog"). Every
layout is laid out on the 800 x 480 window; a member name here is the name the screen's class
binds, and the opening timelines come in a "_CH" and an "_EN" form, the one the language switch
picks. It reuses the shop screens' node helpers. Run it from anywhere:
python3 tools/skinscreens/make_skin_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))

from make_shop_screens import button, colour, document, label, sprite, write  # noqa: E402

WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
ICE = [160, 230, 255]
PANEL = [34, 40, 62]
PLATE = [48, 58, 92]
LANGUAGES = ("CH", "EN")
# The card is drawn at 120 x 220 and shown at 1.5 times that: the skin screen lays its cards out
# on the 1280-wide band that the window's width brings back to 800.
CELL = (120, 220)
CELL_SCALE = 1.5


def stars(at, step=18, size=16):
    x, y = at
    return [sprite("Hero/Hero_Star_2.png", (x + i * step, y), member="starSprite%d" % (i + 1),
                   size=[size, size]) for i in range(5)]


def figure_line(member, caption, at):
    x, y = at
    return [label(caption, (x, y), 12, ICE), label("0", (x + 55, y), 12, WHITE, member=member)]


def dialog_frame(size, children):
    """The dimmer (tag 2) and the frame "closeNode" in the middle, laid out on the window."""
    width, height = size
    frame = {"kind": "Node", "member": "closeNode", "size": [width, height],
             "position": [(800 - width) // 2, (480 - height) // 2],
             "children": [colour(size, PANEL)] + children}
    return [colour((800, 480), [0, 0, 0], opacity=160, tag=2),
            {"kind": "Node", "size": [800, 480], "children": [frame]}]


def into_timelines(stem, length=0.3):
    return [{"name": "%s_%s" % (stem, language), "length": length} for language in LANGUAGES]


def hidden_in(timeline):
    return {timeline: {"visible": [{"time": 0, "value": False}]}}


# ---- The skin card -----------------------------------------------------------------------

def hero_cell():
    width, height = CELL
    children = [
        colour(CELL, PLATE),
        button("onHero", (width // 2, height // 2), CELL, "", (48, 58, 92), member="heroControl"),
        sprite("skin/skin_1110.png", (60, 140), member="heroSprite", size=[90, 100]),
        sprite("Hero/Hero_Role_1.png", (60, 200), member="nameSprite", size=[96, 22]),
        sprite("skin/quality_1_CH.png", (18, 200), member="ratingSprite", size=[24, 24]),
        sprite("Weapon/Weapon_Equipped.png", (100, 200), member="battleSprite", size=[30, 18],
               keyframes=hidden_in("TL_2")),
    ] + stars((24, 84)) + figure_line("lifeLabel", "HP", (30, 64)) + \
        figure_line("damageLabel", "Grenade", (30, 48)) + \
        figure_line("armorLabel", "Armour", (30, 32)) + [
        {"kind": "Node", "member": "priceNode", "position": [60, 14],
         "children": [sprite("HomePage/Icon_Diamond.png", (-20, 0), size=[14, 14]),
                      label("0", (10, 0), 13, GOLD, member="priceLabel")]},
        button("onBattle", (60, 14), (80, 24), "Use", (60, 110, 70), member="battleControl",
               keyframes=hidden_in("TL_2")),
        button("onBuy", (60, 14), (80, 24), "Buy", (120, 96, 40), member="buyControl",
               keyframes=hidden_in("TL_2")),
    ]
    size = [CELL[0] * CELL_SCALE, CELL[1] * CELL_SCALE]
    root = {"kind": "Layer", "class": "HeroCell", "size": size,
            "children": [{"kind": "Node", "scale": CELL_SCALE, "children": children}]}
    write("HeroCell", document(root,
                               [{"name": "TL_1", "length": 0.1}, {"name": "TL_2", "length": 0.1}]))


# ---- The quality-up dialogs --------------------------------------------------------------

def cost_block(y, children=None):
    return [label("Held", (300, y + 20), 14, ICE), label("0", (360, y + 20), 14, WHITE, member="haveLabel"),
            label("Needed", (300, y), 14, ICE), label("0", (360, y), 14, WHITE, member="consumeLabel"),
            button("onUpgrade", (470, y + 10), (130, 40), "Raise", (60, 110, 70),
                   member="upgradeControl",
                   children=[sprite("HomePage/Icon_Diamond.png", (20, -8), size=[14, 14]),
                             label("0", (60, -8), 13, GOLD, tag=2)])] + (children or [])


def hero_advanced_dialog():
    cells = [{"kind": "File", "member": "heroCellCCB%d" % (i + 1), "file": "ccb/HeroCell.ccbi",
              "position": [40 + i * 230, 110], "scale": 1 / CELL_SCALE} for i in range(2)]
    children = cells + [
        label("->", (200, 220), 28, GOLD),
        {"kind": "File", "member": "itemCCB", "file": "ccb/Activity_sign_2Dialog.ccbi",
         "position": [420, 230], "scale": 0.7},
        label("Skin quality", (300, 320), 20, GOLD),
    ] + cost_block(60, [
        {"kind": "Node", "member": "textNode", "size": [600, 50], "position": [10, 4]},
        button("onClose", (560, 320), (40, 30), "X", (120, 60, 50))])
    write("Hero_AdvancedDialog",
          document({"kind": "Layer", "class": "Hero_AdvancedDialog", "size": [100, 100],
                    "sizeUnit": "percent", "children": dialog_frame((620, 350), children)},
                   into_timelines("tlInto")))


def wingman_upgrade_dialog():
    cards = [{"kind": "File", "member": "weaponCCB%d" % (i + 1), "file": "ccb/WeaponCell.ccbi",
              "position": [30 + i * 250, 80], "scale": 0.9} for i in range(2)]
    bound = []
    for i in (1, 2):
        x = 40 + (i - 1) * 250
        bound += [label("", (x, 60), 12, WHITE, member="name_%dLabel" % i, visible=False),
                  label("", (x, 50), 12, WHITE, member="hurtType_%dLabel" % i, visible=False),
                  label("", (x, 40), 12, WHITE, member="hurt_%dLabel" % i, visible=False),
                  sprite("skin/quality_1_CH.png", (x, 30), member="grade_%dSprite" % i,
                         size=[20, 20], visible=False)]
    children = cards + bound + [
        label("->", (225, 190), 28, GOLD),
        label("Wingman quality", (300, 320), 20, GOLD),
        sprite("props/wingman_debris.png", (270, 60), size=[30, 30]),
    ] + cost_block(40, [button("onClose", (560, 320), (40, 30), "X", (120, 60, 50))])
    write("Wingman_upgradeDialog",
          document({"kind": "Layer", "class": "Wingman_upgradeDialog", "size": [100, 100],
                    "sizeUnit": "percent", "children": dialog_frame((620, 350), children)}))


def hero_layer():
    """The list band and the page's bands, 1280 wide (the window's width brings them to 800)."""
    list_only = {"TL_1": {"visible": [{"time": 0, "value": True}]},
                 "TL_2": {"visible": [{"time": 0, "value": True}]},
                 "TL_3": {"visible": [{"time": 0, "value": False}]}}
    page_only = {name: {"visible": [{"time": 0, "value": not frames["visible"][0]["value"]}]}
                 for name, frames in list_only.items()}
    families = [{"kind": "Node", "tag": n, "position": [180, 40]} for n in range(1, 7)]
    left = [label("", (150, 330), 22, GOLD, member="nameLabel"),
            sprite("skin/quality_1_CH.png", (40, 330), member="ratingSprite", size=[32, 32]),
            sprite("Weapon/Weapon_Equipped.png", (260, 330), member="battleSprite",
                   size=[40, 24])] + stars((80, 300), 26, 22)
    arrows = [button("onLeft", (30, 200), (44, 60), "<", member="leftControl"),
              button("onRight", (770, 200), (44, 60), ">", member="rightControl")]
    children = [
        sprite("Weapon/Weapon_bg.png", (400, 240), member="bgSprite", size=[800, 480], scale=1.6),
        {"kind": "Node", "member": "middleNode", "size": [1280, 560], "position": [0, 40],
         "keyframes": list_only},
        {"kind": "Node", "member": "heroImageNode", "size": [700, 640], "position": [120, 40],
         "children": families, "keyframes": page_only},
        {"kind": "Node", "member": "leftNode", "size": [1280, 640], "position": [0, 40],
         "children": [{"kind": "Node", "scale": 1.6, "children": left}], "keyframes": page_only},
        {"kind": "Node", "member": "rightNode", "size": [448, 592], "position": [480, 30],
         "children": [{"kind": "File", "member": "propertiesCell",
                       "file": "ccb/PropertiesCell.ccbi", "scale": 1.6}],
         "keyframes": page_only},
        {"kind": "Node", "member": "arrowNode", "size": [1280, 768],
         "children": [{"kind": "Node", "scale": 1.6, "children": arrows}], "keyframes": page_only},
        {"kind": "Node", "member": "topNode", "size": [1280, 102.4], "position": [0, 416],
         "children": [{"kind": "Node", "scale": 1.6,
                       "children": [{"kind": "File", "member": "topCCB",
                                     "file": "ccb/TopCell.ccbi"}]}]},
    ]
    write("HeroLayer", document({"kind": "Layer", "class": "HeroLayer", "children": children},
                                [{"name": "TL_1", "length": 0.3}, {"name": "TL_2", "length": 0.2},
                                 {"name": "TL_3", "length": 0.2}]))


# ---- The weapon details page ------------------------------------------------------------

DETAILS_TIMELINES = ("tlGun", "tlCombat", "tlWingman", "tlhero")
HELD_EVENTS = ["touchDown", "dragInside", "dragOutside", "dragEnter", "dragExit", "touchUpInside",
               "touchUpOutside", "touchCancel"]


def shown_in(*timelines):
    return {name: {"visible": [{"time": 0, "value": name in timelines}]}
            for name in DETAILS_TIMELINES}


def band(member, at, children, **extra):
    """A band laid out on the 800 x 480 window inside a node the window's factors bring back."""
    node = {"kind": "Node", "member": member, "size": [1280, 768], "position": list(at),
            "children": [{"kind": "Node", "scale": 1.6, "children": children}]}
    node.update(extra)
    return node


def red_dot(tag, at):
    return {"kind": "File", "file": "ccb/TipDialog.ccbi", "tag": tag, "position": list(at),
            "visible": False}


def details_buttons():
    def action(member, selector, title, x, children):
        return button(selector, (x, 34), (96, 34), title, (60, 80, 130), member=member,
                      children=children)
    return [
        action("strengthenControl", "onStrengthen", "Strengthen", 120, [red_dot(2, (90, 30))]),
        action("upgradeControl", "onUpgrade", "", 230,
               [label("Level up", (48, 17), 14, WHITE, tag=1), red_dot(2, (90, 30))]),
        action("qualityControl", "onQuality", "Quality", 340, [red_dot(2, (90, 30))]),
        action("synthesisControl", "onSynthesis", "Make", 450,
               [label("0", (48, 4), 11, GOLD, tag=2), red_dot(3, (90, 30))]),
        action("buyControl", "onBuy", "", 560,
               [sprite("HomePage/Icon_Diamond.png", (20, 17), size=[16, 16], tag=1),
                label("0", (60, 17), 14, GOLD, tag=2), red_dot(3, (90, 30))]),
        action("selectedControl", "onSelected", "Wear", 670, []),
        action("equipControl", "onEquip", "Equip", 670, []),
        button("onLeft", (30, 240), (44, 60), "<", member="leftControl"),
        button("onRight", (770, 240), (44, 60), ">", member="rightControl"),
    ]


def details_figures():
    skills = []
    for tag in range(1, 7):
        x = 40 + (tag - 1) * 52
        skill = button("onSkill", (x, 30), (44, 44), "", (80, 80, 100),
                       children=[sprite("common/icon_lock.png", (34, 34), size=[14, 14], tag=1,
                                        visible=False)], tag=tag)
        skill["control"]["events"] = HELD_EVENTS
        skills += [skill, label("", (x, 0), 10, WHITE, tag=tag + 10)]
    traits = [label("", (150, 110 - line * 22), 12, WHITE, tag=line + 1) for line in range(5)]
    hero = [label("", (150, 120 - line * 22), 12, WHITE, tag=line + 1) for line in range(5)]
    parts = [{"kind": "File", "file": "ccb/Activity_sign_2Dialog.ccbi", "tag": 1,
              "position": [0, 0], "scale": 0.5},
             label("0/0", (130, 24), 12, WHITE, tag=2,
                   outline={"color": [0, 0, 0, 255], "width": 2}),
             {"kind": "Node", "tag": 3, "position": [60, 6]}]
    return [
        colour((330, 330), PANEL, at=(0, 0)),
        {"kind": "Node", "member": "attributeNode", "position": [10, 200]},
        label("0", (200, 300), 14, GOLD, member="hurt_1Label", keyframes=shown_in("tlGun")),
        label("0", (200, 300), 14, GOLD, member="hurt_2Label", keyframes=shown_in("tlCombat")),
        label("", (165, 300), 13, ICE, member="hurt_3Label", keyframes=shown_in("tlWingman")),
        label("", (80, 300), 12, ICE, member="hurtTypeLabel", visible=False),
        label("", (200, 278), 13, WHITE, member="speedLabel", keyframes=shown_in("tlGun")),
        label("", (200, 256), 13, WHITE, member="bulletLabel", keyframes=shown_in("tlGun")),
        {"kind": "Node", "member": "features_gunNode", "position": [0, 190], "children": skills,
         "keyframes": shown_in("tlGun", "tlCombat")},
        {"kind": "Node", "member": "features_wingmanNode", "position": [0, 130],
         "children": traits, "keyframes": shown_in("tlWingman", "tlhero")},
        {"kind": "Node", "member": "attribute_heroNode", "position": [0, 150], "children": hero,
         "keyframes": shown_in("tlhero")},
        {"kind": "Node", "member": "partsNode", "position": [20, 90], "children": parts},
        label("", (165, 40), 12, WHITE, member="introduceLabel", dimensions=[300, 60]),
    ]


def details_item():
    return [
        {"kind": "Node", "member": "weaponNode", "position": [200, 250],
         "keyframes": shown_in("tlGun", "tlCombat", "tlWingman")},
        label("", (120, 400), 22, GOLD, member="nameLabel", anchor=[0, 0.5]),
        label("", (260, 400), 20, [120, 255, 120], member="levelLabel", anchor=[0, 0.5]),
        sprite("skin/quality_1_CH.png", (80, 400), member="gradeSprite", size=[32, 32]),
        {"kind": "Node", "member": "starNode", "position": [120, 370],
         "children": [sprite("Hero/Hero_Star_1.png", (i * 24, 0), size=[20, 20], tag=i + 1)
                      for i in range(5)]},
        sprite("Weapon/Weapon_Equipped.png", (360, 400), member="useSprite", size=[40, 24]),
        {"kind": "ParticleSystem", "member": "infernalFx", "position": [200, 250],
         "totalParticles": 20, "duration": -1},
        {"kind": "Node", "member": "exclusiveNode", "position": [300, 330], "visible": False,
         "children": [label("VIP", (0, 0), 16, GOLD), {"kind": "Node", "tag": 1,
                                                        "position": [30, -20]}]},
        {"kind": "Node", "member": "lockNode", "position": [120, 140], "visible": False,
         "children": [label("", (0, 20), 14, WHITE, member="lockNameLabel"),
                      label("0", (40, 0), 14, GOLD, member="lockPriceLabel"),
                      sprite("HomePage/Icon_Diamond.png", (0, 0), member="lockPriceTypeSprite",
                             size=[16, 16])]},
        {"kind": "Node", "member": "getWayNode", "size": [360, 40], "position": [20, 100]},
        label("", (120, 80), 14, WHITE, member="watchLabel1", visible=False),
        label("", (220, 80), 14, ICE, member="watchLabel2", visible=False),
    ]


def details_top():
    return [
        colour((800, 64), [22, 28, 46], at=(0, 416)),
        button("onReturn", (40, 448), (64, 40), "Back", (120, 60, 50), member="returnControl"),
        sprite("HomePage/Icon_Money.png", (520, 448), member="moneySprite", size=[20, 20]),
        label("0", (580, 448), 15, GOLD, member="moneyLabel"),
        button("onMoney", (640, 448), (28, 28), "+", member="moneyControl"),
        sprite("HomePage/Icon_Diamond.png", (680, 448), member="diamondsSprite", size=[20, 20]),
        label("0", (730, 448), 15, ICE, member="diamondsLabel"),
        button("onDiamonds", (780, 448), (28, 28), "+", member="diamondsControl"),
        {"kind": "Node", "member": "marketNode", "position": [400, 430]},
    ]


def weapon_details_layer():
    families = [{"kind": "Node", "tag": n, "position": [160, 60]} for n in range(1, 7)]
    children = [
        {"kind": "Scale9Sprite", "member": "bjScale9", "image": "Weapon/Weapon_bg.png",
         "position": [400, 240], "preferredSize": [800, 480]},
        {"kind": "Node", "member": "heroImageNode", "size": [600, 640], "position": [0, 60],
         "children": families, "keyframes": shown_in("tlhero")},
        band("leftNode", (0, 0), details_item()),
        band("rightNode", (440, 70), details_figures()),
        band("middleNode", (0, 0), details_buttons()),
        band("upNode", (0, 0), details_top()),
    ]
    timelines = [{"name": name, "length": 0.2} for name in DETAILS_TIMELINES]
    write("Weapon_detailsLayer", document({"kind": "Layer", "class": "Weapon_detailsLayer",
                                           "children": children}, timelines))


if __name__ == "__main__":
    weapon_details_layer()
    hero_layer()
    hero_cell()
    hero_advanced_dialog()
    wingman_upgrade_dialog()
