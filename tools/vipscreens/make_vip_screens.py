#!/usr/bin/env python3
"""Writes the screen files of the VIP screen and the wingman lottery into Resources/ui/ccb/.

The VIP screen ("VipLayer": level, progress, the level pages with their rewards and the VIP
boss), the lottery page ("Treasure_TreasureLayer": the gold and diamond draws with their free
draws, timers and coupons) and the draw result ("Treasure_2Layer": one or ten cards revealed by
its timelines, whose "cbFlash_%d" keys reveal one card each). Every layout is laid out on the
800 x 480 window; a member name here is the name the screen's class binds. Run it from
anywhere: python3 tools/vipscreens/make_vip_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))
from make_shop_screens import (GOLD, ICE, WHITE, button, colour, document, label,  # noqa: E402
                               particles, sprite, write)

RED = [255, 110, 90]


# The screens fit their nodes from the 1280 x 720 layout to the window (0.625 by the tighter
# side of the 800 x 480 window, 2/3 by the looser one): the nodes they fit are drawn at the
# inverse scale, so that the 800 x 480 layout here comes out at its own size.
SMALL_FIT = 1.6
BIG_FIT = 1.5


def top_bar():
    return {"kind": "Node", "member": "upNode", "size": [800, 64], "position": [0, 416],
            "children": [{"kind": "File", "member": "topCCB", "file": "ccb/TopCell.ccbi"}]}


def member_node(member, at, size=(0, 0), children=None, **extra):
    node = {"kind": "Node", "member": member, "position": list(at), "size": list(size),
            "children": children or []}
    node.update(extra)
    return node


# ---- The VIP screen --------------------------------------------------------------------

def vip_left():
    return member_node("leftNode", (10, 10), (390, 360), scale=SMALL_FIT, children=[
        colour((390, 360), [34, 40, 62]),
        label("VIP", (40, 335), 22, GOLD),
        member_node("vip_1Node", (70, 318)),
        label("", (240, 337), 13, WHITE, member="conditionLabel", dimensions=[250, 36]),
        sprite("vip/vip_jindutiao_2.png", (195, 300), size=[360, 16]),
        member_node("stripNode", (15, 292), (360, 16)),
        button("onLeft", (22, 215), (30, 60), "<", (70, 80, 120)),
        button("onRight", (368, 215), (30, 60), ">", (70, 80, 120)),
        label("VIP", (170, 270), 16, ICE),
        member_node("vip_2Node", (195, 253)),
        member_node("contentLayer", (25, 165), (340, 70)),
        member_node("rewardLayer", (0, 55), (390, 100)),
        button("onReceive", (110, 28), (130, 36), "Receive", (60, 110, 70),
               member="receiveControl"),
        button("onVipup", (280, 28), (130, 36), "Charge", (120, 96, 40), member="vipupControl"),
    ])


def vip_right():
    battle_children = [
        label("Free", (70, 18), 16, WHITE, tag=1),
        {"kind": "Node", "tag": 2, "position": [0, 0], "visible": False,
         "children": [sprite("common/icon_diamond.png", (50, 18), scale=0.5),
                      label("0", (85, 18), 16, ICE, tag=2)]},
    ]
    return member_node("rightNode", (410, 10), (380, 360), scale=SMALL_FIT, children=[
        sprite("vip/vip_bossdi_1.jpg", (190, 180), member="backgroundSprite", size=[380, 360]),
        sprite("Text_CH/VIP_Text_Normal.png", (190, 335), member="patternSprite",
               size=[180, 40]),
        sprite("vip/vip_inferno_mark.png", (320, 335), member="InfernalSprite", size=[40, 40],
               visible=False),
        member_node("bossNode", (84, 110), (200, 200)),
        label("Free today", (110, 80), 14, WHITE),
        label("0", (185, 80), 16, GOLD, member="frequencyLabel"),
        button("onSwitch", (90, 28), (130, 36), "Switch", (70, 80, 120), member="switchControl"),
        button("onBattle", (280, 28), (140, 36), "", (150, 60, 50), member="battleControl",
               children=battle_children),
    ])


def vip_layer():
    children = [colour((800, 480), [20, 24, 40], member="bjScale9"), vip_left(), vip_right(),
                top_bar()]
    timelines = [{"name": "tlInto", "length": 0.2}]
    write("VipLayer", document({"kind": "Layer", "class": "VipLayer", "size": [100, 100],
                                "sizeUnit": "percent", "children": children}, timelines))


# ---- The lottery page ------------------------------------------------------------------

def badge():
    return sprite("Treasure/treasure_free.png", (110, 30), tag=2, size=[34, 18], visible=False)


def draw_column(number, x, one_title, ten_title, one_control, ten_control):
    """One currency's draws: its counter, free state, timer, price and the two buttons."""
    n = str(number)
    first, second = (1, 2) if number == 1 else (3, 4)
    one_price = [label("", (30, 0), 15, GOLD, member="spend_%dLabel" % first)]
    ten_price_node = "goldTenPriceNode" if number == 1 else "diamondTenPriceNode"
    return [
        member_node("cellNode" + n, (x, 20), (360, 380), [colour((360, 380), [34, 40, 62])]),
        label("Guaranteed in", (x + 120, 365), 14, WHITE),
        member_node("number_%sNode" % n, (x + 200, 352)),
        member_node("free_%sNode" % n, (x + 180, 150),
                    children=[label("Free", (0, 0), 16, GOLD)] +
                    ([label("0/5", (60, 0), 15, WHITE, member="free_1Label")] if number == 1
                     else [])),
        member_node("time_%sNode" % n, (x + 180, 150), visible=False,
                    children=[label("Free in", (-30, 0), 14, WHITE),
                              label("00:00:00", (50, 0), 15, ICE, member="time_%sLabel" % n)]),
        member_node("spend_%sNode" % n, (x + 150, 125), children=one_price),
        member_node(ten_price_node, (x + 150, 55),
                    children=[label("", (30, 0), 15, GOLD, member="spend_%dLabel" % second)]),
        label("", (x + 180, 35), 13, ICE, member="couponsLabel" + n),
        button(one_control, (x + 100, 95), (150, 40), one_title, (60, 110, 70),
               member="buy_%dControl" % first, children=[badge()]),
        button(ten_control, (x + 270, 95), (150, 40), ten_title, (120, 96, 40),
               member="buy_%dControl" % second, children=[badge()]),
        particles("particle_%sFX" % n, (x + 180, 260)),
    ]


def lottery_page():
    children = [colour((800, 416), [20, 24, 40])]
    children += draw_column(1, 20, "Gold x1", "Gold x10", "onBuy_1", "onBuy_2")
    children += draw_column(2, 420, "Diamond x1", "Diamond x10", "onBuy_3", "onBuy_4")
    children += [
        label("No free draw left today", (200, 150), 14, RED, member="freeOverLabel",
              visible=False),
        button("onPlay", (520, 95), (150, 40), "Watch video", (150, 60, 120),
               member="playControl", visible=False),
    ]
    write("Treasure_TreasureLayer",
          document({"kind": "Layer", "class": "Treasure_TreasureLayer", "size": [800, 416],
                    "children": children}))


# ---- The draw result -------------------------------------------------------------------

def card(tag, at):
    """A card: the reward cell, the name, the quality frame and the highlight."""
    return {"kind": "Node", "tag": tag, "position": list(at), "size": [110, 130],
            "children": [
                colour((110, 130), [52, 60, 92]),
                {"kind": "File", "file": "ccb/Activity_sign_2Dialog.ccbi", "position": [7, 22],
                 "tag": 1},
                label("", (55, 12), 13, WHITE, tag=2),
                sprite("skin/quality_1_CH.png", (55, 70), tag=3, size=[100, 100],
                       visible=False),
                colour((110, 130), [255, 240, 160], opacity=60, tag=4, visible=False),
            ]}


def shown_at(timeline):
    return {timeline: {"visible": [{"time": 0, "value": True}]}}


def draw_result():
    ten_first = [card(i, (20 + (i - 1) * 150, 0)) for i in range(1, 6)]
    ten_last = [card(i, (20 + (i - 6) * 150, 0)) for i in range(6, 11)]
    buy_children = [label("0", (95, 18), 15, WHITE, tag=2),
                    sprite("common/icon_diamond.png", (30, 18), tag=3, scale=0.5)]
    children = [
        member_node("middleNode", (0, 0), (800, 480), scale=BIG_FIT,
                    children=[colour((800, 480), [0, 0, 0], opacity=190)]),
        member_node("middleNode1", (0, 0), (800, 480), scale=SMALL_FIT, children=[
            member_node("tenNode1", (0, 270), (800, 130), ten_first, visible=False,
                        keyframes=shown_at("tlThen")),
            member_node("tenNode2", (0, 120), (800, 130), ten_last, visible=False,
                        keyframes=shown_at("tlThen")),
            member_node("oneNode", (345, 200), (110, 130), [card(1, (0, 0))], visible=False,
                        keyframes=shown_at("tlOne")),
        ]),
        member_node("middleNode2", (0, 0), (800, 480), scale=SMALL_FIT,
                    children=[label("Draw", (400, 440), 20, GOLD, member="drawLabelCH")]),
        member_node("middleNode3", (0, 0), scale=SMALL_FIT),
        member_node("middleNode4", (0, 0), scale=SMALL_FIT),
        member_node("middleNode5", (0, 0), (800, 480), scale=SMALL_FIT, children=[
            button("onBuy", (300, 60), (170, 40), "Again", (60, 110, 70), member="buyControl",
                   children=buy_children),
            button("onBuy", (300, 60), (170, 40), "Again (coupon)", (60, 110, 70),
                   member="primaryControl", visible=False),
            button("onBuy", (300, 60), (170, 40), "Again (coupon)", (60, 110, 70),
                   member="seniorControl", visible=False),
            button("onDetermine", (500, 60), (150, 40), "OK", (70, 80, 120),
                   member="determineControl"),
        ]),
    ]
    flash_ten = [{"time": 0.1 * i, "selector": "cbFlash_%d" % i, "target": "root"}
                 for i in range(1, 11)]
    timelines = [
        {"name": "tlLeft", "length": 0.3},
        {"name": "tlRight", "length": 0.3},
        {"name": "tlOne", "length": 0.6,
         "callbacks": [{"time": 0.3, "selector": "cbFlash_11", "target": "root"}]},
        {"name": "tlThen", "length": 1.3, "callbacks": flash_ten},
    ]
    write("Treasure_2Layer", document({"kind": "Layer", "class": "Treasure_2Layer",
                                       "size": [100, 100], "sizeUnit": "percent",
                                       "children": children}, timelines))


if __name__ == "__main__":
    vip_layer()
    lottery_page()
    draw_result()
