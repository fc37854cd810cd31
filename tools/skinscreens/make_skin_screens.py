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
    """The dimmer (tag 2) and the panel (tag 1) with the frame "closeNode" in the middle."""
    width, height = size
    frame = {"kind": "Node", "member": "closeNode", "size": [width, height],
             "position": [(800 - width) // 2, (480 - height) // 2],
             "children": [colour(size, PANEL)] + children}
    return [colour((800, 480), [0, 0, 0], opacity=160, tag=2),
            {"kind": "Node", "tag": 1, "size": [800, 480], "children": [frame]}]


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


if __name__ == "__main__":
    hero_layer()
    hero_cell()
    hero_advanced_dialog()
    wingman_upgrade_dialog()
