#!/usr/bin/env python3
"""Writes the screen files of the daily tasks, the world boss and the share cards into
Resources/ui/ccb/.

The daily-task screen ("TaskLayer"), the world boss screen ("WorldBossLayer") with its
leaderboard row ("WorldBoss_RankingCell"), the world boss rewards ("WorldBossRewardDialog")
with their page ("WorldBossRewardCell"), the six share cards ("ShareChapterLayer",
"ShareEndlessLayer", "SharePKLayer", "SharePowerLayer", "ShareVictoryLayer",
"ShareWorldBossLayer"), the chapter gift offer ("GiftShareLayer") and the returning-player
dialog ("WelfareDialog") with its three pages ("WelfareRewardLayer", "WelfareActivityLayer",
"WelfareTaskLayer"). Every layout is laid out on the 800 x 480 window; a
member name here is the name the screen's class binds. Run it from anywhere:
python3 tools/taskscreens/make_task_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))
from make_shop_screens import (GOLD, ICE, WHITE, colour, document, label,  # noqa: E402
                               reward_icon, sprite, write)

GREY = [190, 190, 200]
ALL_TOUCH_EVENTS = ["touchDown", "dragInside", "dragOutside", "dragEnter", "dragExit",
                    "touchUpInside", "touchUpOutside", "touchCancel"]


def node(at=(0, 0), size=None, children=None, **extra):
    result = {"kind": "Node", "position": list(at)}
    if size:
        result["size"] = list(size)
    if children:
        result["children"] = children
    result.update(extra)
    return result


def button(selector, at, size, title="", rgb=(70, 90, 140), children=None, events=None,
           **extra):
    """A push button on a coloured plate (the plate is the button's first child)."""
    result = {"kind": "ControlButton", "title": title, "fontSize": 16, "titleColor": WHITE,
              "preferredSize": list(size), "position": list(at),
              "control": {"selector": selector, "target": "root",
                          "events": events or ["touchUpInside"]},
              "children": [colour(size, list(rgb), zOrder=-1)] + (children or [])}
    result.update(extra)
    return result


# The screen factors fit nodes drawn for the 1280 x 720 design to the window: on the 800 x 480
# window a node scaled with the small- or big-screen factors shrinks by 800 / 1280 across and
# 480 / 720 up, one scaled to the window's width by 800 / 1280 both ways. These screens are laid
# out on the window, so the children of such a node sit in a holder that undoes the factors.
SCREEN_FIT = [1.6, 1.5]
WIDTH_FIT = 1.6


def fitted(children, fit=SCREEN_FIT):
    """The children in a holder that undoes the screen factor of their node."""
    return [{"kind": "Node", "position": [0, 0], "scale": fit, "children": children}]


def backdrop(rgb, member=None, tag=None, opacity=255):
    """A full-window colour under the big-screen factors: drawn on the 1280 x 720 design."""
    extra = {}
    if member:
        extra["member"] = member
    if tag is not None:
        extra["tag"] = tag
    return colour((1280, 720), rgb, opacity=opacity, **extra)


# ---- The daily tasks -------------------------------------------------------------------

def chest(number, x):
    """Chest button `number` (tag = number) with its claimed mark (child tag 1) and glow."""
    mark = label("Got", (26, 10), 14, [120, 255, 140], tag=1, visible=False)
    return [
        sprite("renwu/task_glow.png", (x, 352), member="lightSprite%d" % number,
               visible=False),
        button("onReward", (x, 352), (52, 44), "", (150, 110, 60), [
            sprite("renwu/task_chest.png", (26, 22)), mark], events=ALL_TOUCH_EVENTS,
            tag=number, member="rewardControl%d" % number),
    ]


def task_layer():
    chests = []
    for number in range(1, 8):
        chests += chest(number, 150 + (number - 1) * 90)
    middle = [
        colour((780, 112), [34, 40, 62], at=(10, 280)),
        label("Today", (50, 316), 16, GREY),
        label("0", (50, 296), 18, GOLD, member="active_dayLabel"),
        label("Week", (50, 372), 16, GREY),
        label("0", (50, 352), 18, ICE, member="active_weeksLabel"),
        colour((560, 14), [60, 60, 70], at=(120, 305)),
        sprite("zhuye/zhuye_jindutiao_2.png", (120, 312), member="stripSprite",
               anchor=[0, 0.5], scale=[1.4, 1.0]),
    ] + chests + [
        node((10, 10), (780, 260), member="contentLayer"),
    ]
    root = {"kind": "Layer", "class": "TaskLayer", "size": [800, 480], "children": [
        backdrop([24, 30, 44], member="bjScale9"),
        node((0, 0), (800, 416), fitted(middle), member="nestedNode"),
        node((0, 416), (800, 64), fitted([{"kind": "File", "member": "topCCB",
                                           "file": "ccb/TopCell.ccbi"}], WIDTH_FIT),
             member="upNode"),
    ]}
    write("TaskLayer", document(root))


# ---- The world boss -------------------------------------------------------------------

def world_boss_layer():
    up = [
        colour((800, 64), [30, 36, 58]),
        sprite("common/icon_gold_2.png", (260, 32), member="moneySprite"),
        label("0", (320, 32), 18, GOLD, member="moneyLabel"),
        button("onMoney", (380, 32), (28, 28), "+", member="moneyControl"),
        sprite("common/icon_diamond.png", (460, 32), member="diamondsSprite"),
        label("0", (520, 32), 18, ICE, member="diamondsLabel"),
        button("onDiamonds", (580, 32), (28, 28), "+", member="diamondsControl"),
        button("onReturn", (50, 32), (80, 40), "Back", member="returnControl"),
        node((640, 10), (120, 44), member="marketNode"),
    ]
    fight_label = label("Fight", (70, 26), 22, WHITE, tag=1)
    price = label("50", (40, 14), 16, ICE, tag=1)
    left = [
        {"kind": "Scale9Sprite", "member": "titleSprite", "image": "Settlement/Settlement_panel.png",
         "preferredSize": [360, 48], "position": [200, 380]},
        label("World Boss", (200, 392), 22, GOLD),
        label("", (200, 368), 16, WHITE, member="titleLabel"),
        node((20, 250), (360, 100), [
            colour((360, 100), [60, 40, 40], opacity=200),
            label("", (180, 50), 18, GREY, member="switchLabel"),
        ], member="markNode"),
        node((20, 250), (360, 100), [
            colour((360, 100), [50, 30, 30], opacity=200),
            label("Time left", (90, 80), 16, GREY),
            label("00:00:00", (230, 80), 18, WHITE, member="timeLabel"),
            colour((320, 16), [70, 70, 80], at=(20, 38)),
            sprite("zhuye/zhuye_jindutiao_2.png", (20, 46), member="barSprite", anchor=[0, 0.5],
                   scale=[0.8, 1.0], color=[230, 70, 60]),
            label("0/0", (180, 18), 14, WHITE, member="hpLabel"),
        ], member="hpNode", visible=False),
        label("", (200, 220), 14, GREY, member="detailsLabel", dimensions=[360, 40]),
        button("onBattle", (200, 140), (140, 52), "", (170, 60, 50), [fight_label],
               member="battleControl"),
        node((270, 110), (100, 30), [
            sprite("common/icon_diamond.png", (14, 14), scale=0.6),
            price,
            label("00:00", (80, 14), 16, WHITE, member="cdLabel"),
        ], member="cdNode", visible=False),
        button("onReward", (90, 60), (110, 40), "Rewards", (80, 120, 80)),
        button("onRule", (310, 60), (110, 40), "Rules", (80, 90, 130)),
    ]
    right = [
        colour((390, 400), [34, 40, 62], at=(0, 8)),
        label("My place", (70, 386), 16, GREY),
        label("0", (150, 386), 18, GOLD, member="myRankingLabel"),
        label("Damage", (240, 386), 16, GREY),
        label("0", (330, 386), 18, GOLD, member="myDamageLabel"),
        {"kind": "Layer", "member": "listLayer", "size": [380, 350], "position": [5, 20]},
    ]
    root = {"kind": "Layer", "class": "WorldBossLayer", "size": [800, 480], "children": [
        backdrop([24, 22, 34], member="bjScale9"),
        node((0, 0), (400, 416), fitted(left), member="leftNode"),
        node((405, 0), (395, 416), fitted(right), member="rightNode"),
        node((0, 416), (800, 64), fitted(up, WIDTH_FIT), member="upNode"),
    ]}
    write("WorldBossLayer", document(root, [{"name": "tlInto", "length": 0.2}]))


def world_boss_row():
    root = {"kind": "Layer", "class": "WorldBoss_RankingCell", "size": [380, 30], "children": [
        colour((380, 28), [44, 50, 74], at=(0, 1)),
        label("", (40, 15), 15, WHITE, member="rangkingLabel"),
        label("", (180, 15), 15, WHITE, member="nameLabel"),
        label("", (320, 15), 15, WHITE, member="damageLabel"),
    ]}
    write("WorldBoss_RankingCell", document(root))


def world_boss_reward_dialog():
    panel = [
        node((150, 90), (500, 300), [
            colour((500, 300), [40, 46, 72]),
            label("Daily rewards", (250, 276), 20, GOLD),
            label("My place", (200, 248), 16, GREY),
            label("0", (290, 248), 18, GOLD, member="currentRankingLabel"),
            node((50, 30), (400, 200), member="contentLayer"),
            button("onLeft", (25, 130), (36, 60), "<", member="leftControl"),
            button("onRight", (475, 130), (36, 60), ">", member="rightControl"),
            button("onClose", (480, 280), (36, 36), "X", (150, 60, 60)),
        ], member="closeNode"),
    ]
    root = {"kind": "Layer", "class": "WorldBossRewardDialog", "size": [800, 480], "children": [
        backdrop([0, 0, 0], tag=2, opacity=150),
        node((0, 0), (800, 480), fitted(panel), tag=1),
    ]}
    write("WorldBossRewardDialog", document(root))


def world_boss_reward_cell():
    # Two goods sit centred; "TL1" lays out three or four.
    narrow = [(100, 50), (210, 50), (200, -200), (200, -200)]
    wide = [(14, 50), (110, 50), (206, 50), (302, 50)]
    cells = []
    for number in range(1, 5):
        cell = reward_icon("propCCB%d" % number, narrow[number - 1], 0.9)
        cell["keyframes"] = {"TL1": {"position": [{"time": 0, "value": list(wide[number - 1])}]}}
        cells.append(cell)
    root = {"kind": "Layer", "class": "WorldBossRewardCell", "size": [400, 200], "children": [
        colour((400, 200), [52, 60, 92]),
        label("Places up to", (150, 176), 16, GREY),
        label("0", (250, 176), 20, GOLD, member="rankingLabel"),
    ] + cells}
    write("WorldBossRewardCell", document(root, [{"name": "TL1", "length": 0}]))


# ---- The share cards -------------------------------------------------------------------

def share_card(name, root_class, own, title):
    """A share card: the hero figure's holders (tags 1 to 6, the skin numbers) on the left, the
    card's own members in the middle, back and share buttons below."""
    holders = [node((0, 0), (10, 10), tag=number) for number in range(1, 7)]
    middle = [
        colour((420, 300), [40, 46, 72], at=(0, 0), opacity=230),
        label(title, (210, 270), 24, GOLD),
    ] + own
    root = {"kind": "Layer", "class": root_class, "size": [800, 480], "children": [
        colour((800, 480), [20, 26, 46]),
        backdrop([28, 36, 62], member="bjNode", opacity=120),
        node((0, 0), (360, 480), fitted([
            colour((300, 380), [50, 60, 96], at=(30, 50), opacity=200),
            node((180, 120), (10, 10), holders, member="roleNode"),
        ]), member="leftNode"),
        node((350, 120), (420, 300), fitted(middle), member="middleNode"),
        {"kind": "ParticleSystem", "member": "particle", "position": [400, 460],
         "totalParticles": 20, "duration": -1},
        node((0, 0), (800, 480), member="shareLayer"),
        button("onBack", (470, 60), (140, 48), "Back", (90, 90, 110), member="backControl"),
        button("onShare", (650, 60), (140, 48), "Share", (60, 140, 90), member="shareControl"),
    ]}
    write(name, document(root))


def share_cards():
    share_card("ShareChapterLayer", "ShareChapterLayer", [
        label("", (210, 220), 20, WHITE, member="nameLabel"),
        label("Chapter cleared! Share it for:", (210, 180), 16, GREY),
        reward_icon("propCCB1", (50, 40), 0.9),
        reward_icon("propCCB2", (165, 40), 0.9),
        reward_icon("propCCB3", (280, 40), 0.9),
    ], "Chapter cleared")
    share_card("ShareEndlessLayer", "ShareEenlessLayer", [
        label("Endless score", (210, 200), 18, GREY),
        label("", (210, 150), 40, GOLD, member="scoreLabel"),
    ], "Endless mode")
    share_card("SharePKLayer", "SharePKLayer", [
        label("", (210, 220), 20, WHITE, member="nameLabel"),
        label("Arena rank", (210, 180), 16, GREY),
        label("", (120, 120), 30, GREY, member="rakingLabel1"),
        label("->", (210, 120), 30, WHITE),
        label("", (300, 120), 30, GOLD, member="rakingLabel2"),
    ], "Arena")
    share_card("SharePowerLayer", "SharePowerLayer", [
        label("Power place", (210, 200), 16, GREY),
        label("", (120, 140), 30, GREY, member="rakingLabel1"),
        label("->", (210, 140), 30, WHITE),
        label("", (300, 140), 30, GOLD, member="rakingLabel2"),
    ], "Power rise")
    share_card("ShareVictoryLayer", "ShareVictoryLayer", [
        label("", (210, 180), 22, WHITE, member="nameLabel"),
    ], "Victory")
    share_card("ShareWorldBossLayer", "ShareWorldBossLayer", [
        label("My place", (210, 200), 16, GREY),
        label("", (210, 150), 40, GOLD, member="rankingLabel"),
    ], "World boss")


def gift_share_layer():
    panel = node((160, 80), (480, 320), [
        colour((480, 320), [44, 50, 80]),
        sprite("Settlement/Settlement_panel.png", (240, 290), member="titleSprite",
               size=[300, 40]),
        label("Chapter gift", (240, 290), 22, GOLD),
        sprite("Settlement/Settlement_panel.png", (240, 200), member="pictureSprite",
               size=[420, 80], opacity=120),
        sprite("Text_CH/Gift_Text_11.png", (240, 230), member="modeSprite"),
        label("Share the cleared chapter to receive:", (240, 180), 16, GREY),
        reward_icon("propCCB1", (70, 60), 0.9),
        reward_icon("propCCB2", (195, 60), 0.9),
        reward_icon("propCCB3", (320, 60), 0.9),
        button("onClose", (455, 295), (36, 36), "X", (150, 60, 60), member="closeControl"),
        button("onShare", (240, 30), (160, 44), "Share", (60, 140, 90), member="shareControl"),
    ], member="closeNode",
        keyframes={"TL1": {"scale": [{"time": 0, "value": 0.9}, {"time": 0.15, "value": 1}]}})
    root = {"kind": "Layer", "class": "GiftShareLayer", "size": [800, 480], "children": [
        backdrop([0, 0, 0], tag=2, opacity=150),
        node((0, 0), (800, 480), fitted([panel]), tag=1),
    ]}
    write("GiftShareLayer", document(root, [{"name": "TL1", "length": 0.15}]))


# ---- The returning-player welfare -----------------------------------------------------------

def claim_button(member, at, selector="onReceive", tag=None):
    """A claim button: child 1 its label, child 2 the highlight shown while it can be claimed."""
    extra = {"member": member}
    if tag is not None:
        extra["tag"] = tag
    return button(selector, at, (110, 40), "", (60, 140, 90), [
        label("", (55, 20), 16, WHITE, tag=1),
        colour((116, 46), [255, 230, 120], at=(-3, -3), opacity=90, tag=2, visible=False,
               zOrder=-2),
    ], **extra)


def welfare_dialog():
    panel = node((80, 50), (640, 380), [
        colour((640, 380), [40, 46, 72]),
        label("Welcome back, commander!", (400, 355), 20, GOLD),
        node((10, 20), (160, 320), member="navigationLayer"),
        node((180, 10), (450, 330), member="contentLayer"),
        button("onClose", (620, 360), (36, 36), "X", (150, 60, 60)),
    ], member="closeNode")
    root = {"kind": "Layer", "class": "WelfareDialog", "size": [800, 480], "children": [
        backdrop([0, 0, 0], tag=2, opacity=150),
        node((0, 0), (800, 480), fitted([panel]), tag=1),
    ]}
    write("WelfareDialog", document(root))


def welfare_reward_layer():
    root = {"kind": "Layer", "class": "WelfareRewardLayer", "size": [450, 330], "children": [
        colour((450, 330), [52, 60, 92]),
        label("You were away for", (140, 290), 16, GREY),
        label("0", (250, 290), 20, GOLD, member="dayLabel"),
        label("days", (290, 290), 16, GREY),
        label("0", (330, 290), 20, GOLD, member="timeLabel"),
        label("hours", (375, 290), 16, GREY),
        label("A gift for your return:", (225, 240), 16, WHITE),
        reward_icon("ccbItem1", (60, 120), 0.9),
        reward_icon("ccbItem2", (180, 120), 0.9),
        reward_icon("ccbItem3", (300, 120), 0.9),
        claim_button("receiveControl", (225, 50)),
    ]}
    write("WelfareRewardLayer", document(root))


def welfare_activity_layer():
    rows = []
    for row in range(1, 4):
        y = 330 - row * 100
        rows += [
            colour((430, 90), [52, 60, 92], at=(10, y)),
            reward_icon("ccbItem%d" % row, (20, y + 6), 0.8),
            label("", (210, y + 60), 16, WHITE, member="targetLabel%d" % row),
            label("", (210, y + 28), 18, ICE, member="timeLabel%d" % row),
            claim_button("receiveControl%d" % row, (370, y + 45), tag=row),
        ]
    root = {"kind": "Layer", "class": "WelfareActivityLayer", "size": [450, 330],
            "children": rows}
    write("WelfareActivityLayer", document(root))


def welfare_task_layer():
    children = []
    for row in range(1, 4):
        y = 330 - row * 72
        children.append(node((10, y), (430, 66), [
            colour((430, 66), [52, 60, 92]),
            sprite("task/icon_win.png", (36, 33), member="iconSprite%d" % row, scale=0.8),
            label("", (150, 48), 14, WHITE, member="titleLabel%d" % row),
            label("", (170, 40), 15, WHITE, member="detailsLabel%d" % row),
            label("0/0", (170, 16), 14, ICE, member="numLabel%d" % row),
            button("onSwitch", (370, 33), (100, 36), "", (80, 100, 150), [
                label("Go", (50, 18), 16, WHITE, tag=1)], member="switchControl%d" % row),
        ], tag=row))
    children += [
        label("Finish them all for:", (120, 100), 16, GOLD),
        reward_icon("ccbItem1", (10, 10), 0.7),
        reward_icon("ccbItem2", (90, 10), 0.7),
        reward_icon("ccbItem3", (170, 10), 0.7),
        reward_icon("ccbItem4", (250, 10), 0.7),
        claim_button("receiveControl", (385, 45)),
    ]
    root = {"kind": "Layer", "class": "WelfareTaskLayer", "size": [450, 330],
            "children": [colour((450, 330), [40, 48, 78])] + children}
    write("WelfareTaskLayer", document(root))


def main():
    task_layer()
    welfare_dialog()
    welfare_reward_layer()
    welfare_activity_layer()
    welfare_task_layer()
    share_cards()
    gift_share_layer()
    world_boss_layer()
    world_boss_row()
    world_boss_reward_dialog()
    world_boss_reward_cell()


if __name__ == "__main__":
    main()
