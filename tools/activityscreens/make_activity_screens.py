#!/usr/bin/env python3
"""Writes the screen files of the activity centre into Resources/ui/ccb/.

The centre ("Activity_1Dialog") with its tab ("Activity_2Dialog", red dot "TipDialog"), its
header ("ActivityCell"), the strip above the exchange and discount pages ("Activity_titleDialog"),
the monthly sign-in page ("Activity_sign_1Dialog"), the seven-day page ("Activity_sign_3Dialog"),
the month-card page ("Activity_cardDialog"), the recharge pages ("Activity_dailyprizeDialog"),
a spending tier ("Activity_prizeDialog"), a VIP gift tier ("Activity_vipgiftDialog"), an exchange
row ("Activity_exchangeDialog") and a discount offer ("Activity_discountDialog").
The single pages are no taller than the page area below a header with a two-line description
(SINGLE_PAGE_HEIGHT), so that their buttons show without scrolling.
Every layout is laid out on the 800 x 480 window; a member name here is the name the screen's
class binds. Run it from anywhere:
python3 tools/activityscreens/make_activity_screens.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))
from make_shop_screens import (GOLD, ICE, WHITE, button, colour, document, label,  # noqa: E402
                               particles, sprite)

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "ccb")

# The centre's page area: its top-left corner, width and loaded height; the tab list beside it.
# The close button stands below both at (400, 160), where the lobby's tours tap to close it.
PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT = 182, 462, 606, 282
TAB_LEFT, TAB_WIDTH, TAB_HEIGHT = 16, 160, 64
HEADER_HEIGHT = 80
# The page area left below a header whose description takes two lines.
SINGLE_PAGE_HEIGHT = 176


# The plate of the pages' claim and buy buttons, for every state: greyed with the button when
# it is disabled (`UiService::setNodeToGray` greys a button's backgrounds).
BUTTON_PLATE = "huodong/huodong_tab_on.png"


def plated_button(selector, at, size, title="", children=None, **extra):
    """A push button on the plate picture instead of a colour plate, so that it greys."""
    node = button(selector, at, size, title, children=children, **extra)
    node["children"] = node["children"][1:]
    node["backgrounds"] = {state: BUTTON_PLATE for state in ("normal", "highlighted", "disabled")}
    return node


def write(name, doc):
    with open(os.path.join(OUT, name + ".ccbi"), "w", encoding="utf-8") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")


def activity_tab():
    tab = button("onClick", (TAB_WIDTH // 2, TAB_HEIGHT // 2), (TAB_WIDTH - 6, TAB_HEIGHT - 6), "",
               member="clickControl", zoomOnTouchDown=False,
               # The selected tab's button is disabled: its plate lights up.
               backgrounds={"disabled": "huodong/huodong_tab_on.png"},
               children=[{"kind": "File", "file": "ccb/TipDialog.ccbi", "tag": 1,
                          "position": [TAB_WIDTH - 18, TAB_HEIGHT - 18]}])
    # The plate goes behind the button's own backgrounds (drawn at -2), so the lit one shows.
    tab["children"][0]["zOrder"] = -3
    children = [
        tab,
        label("", (TAB_WIDTH // 2, 38), 17, WHITE, member="titleLabel"),
        label("", (TAB_WIDTH // 2, 16), 13, ICE, member="timeLabel"),
        {"kind": "Sprite", "member": "labelSprite", "image": "Text_CH/Activity_Label_1.png",
         "position": [22, TAB_HEIGHT - 14], "size": [40, 22], "visible": False},
    ]
    write("Activity_2Dialog", document({"kind": "Layer", "class": "Activity_2Dialog",
                                        "size": [TAB_WIDTH, TAB_HEIGHT], "children": children}))


def activity_dialog():
    children = [
        colour((800, 480), [0, 0, 0], opacity=160),
        {"kind": "Node", "member": "closeNode", "size": [784, 336], "position": [8, 136],
         "children": [colour((784, 336), [30, 36, 58])]},
        # The header's plate reaches left under the tab list, which is drawn over it.
        {"kind": "Node", "member": "contentTitleNode", "position": [PAGE_LEFT, PAGE_TOP]},
        {"kind": "Node", "member": "navigationLayer", "size": [TAB_WIDTH, PAGE_HEIGHT],
         "position": [TAB_LEFT, PAGE_TOP - PAGE_HEIGHT]},
        # Anchored at its top-left corner: the centre moves it below the header.
        {"kind": "Node", "member": "contentLayer", "size": [PAGE_WIDTH, PAGE_HEIGHT],
         "position": [PAGE_LEFT, PAGE_TOP], "anchor": [0, 1], "ignoreAnchor": False},
        button("onClose", (400, 160), (150, 34), "Close", (150, 40, 40), member="closeControl"),
    ]
    root = {"kind": "Layer", "class": "Activity_1Dialog", "size": [100, 100],
            "sizeUnit": "percent", "children": children}
    timelines = [{"name": "tlInto", "length": 0.2}]
    write("Activity_1Dialog", document(root, timelines))


def activity_header():
    # The description's area is anchored at its top-left corner, so it grows downward from the
    # title; the cell moves everything up by the growth.
    children = [
        {"kind": "Scale9Sprite", "member": "titleSprite9", "image": "huodong/huodong_title.png",
         "preferredSize": [300, 28], "position": [PAGE_WIDTH // 2, 62]},
        label("", (PAGE_WIDTH // 2, 62), 18, GOLD, member="titleLabel"),
        {"kind": "Node", "member": "contentLayer", "size": [PAGE_WIDTH - 20, 36],
         "position": [10, 44], "anchor": [0, 1], "ignoreAnchor": False},
    ]
    write("ActivityCell", document({"kind": "Layer", "class": "ActivityCell",
                                    "size": [PAGE_WIDTH, HEADER_HEIGHT], "children": children}))


def activity_strip():
    held = label("You hold", (400, 20), 15, WHITE, visible=False,
                 keyframes={"TL1": {"visible": [{"time": 0, "value": True}]},
                            "TL3": {"visible": [{"time": 0, "value": False}]}})
    renews = label("New offers at", (390, 20), 15, WHITE, visible=False,
                   keyframes={"TL1": {"visible": [{"time": 0, "value": False}]},
                              "TL3": {"visible": [{"time": 0, "value": True}]}})
    children = [
        colour((PAGE_WIDTH, 40), [52, 60, 92]),
        held,
        renews,
        label("", (520, 20), 17, GOLD, member="numLabel"),
    ]
    root = {"kind": "Layer", "class": "Activity_titleDialog", "size": [PAGE_WIDTH, 40],
            "children": children}
    timelines = [{"name": "TL1", "length": 0.1}, {"name": "TL3", "length": 0.1}]
    write("Activity_titleDialog", document(root, timelines))


def sign_page():
    children = [
        colour((PAGE_WIDTH, 164), [34, 42, 66]),
        {"kind": "Node", "member": "contentLayer", "size": [PAGE_WIDTH, 118],
         "position": [0, 46]},
        label("Missed days", (70, 22), 15, WHITE),
        label("0", (140, 22), 18, GOLD, member="surplusLabel"),
        button("onSupply", (300, 22), (160, 36), "Make up", (120, 96, 40),
               member="supplyControl",
               children=[{"kind": "Sprite", "image": "common/icon_diamond.png",
                          "position": [124, 18], "scale": 0.5},
                         label("", (146, 18), 14, ICE, tag=2)]),
        button("onSign", (500, 22), (150, 36), "Sign in", (60, 110, 70), member="signControl"),
    ]
    write("Activity_sign_1Dialog", document({"kind": "Layer", "class": "Activity_sign_1Dialog",
                                             "size": [PAGE_WIDTH, 164], "children": children}))


SEVEN_DAY_HEIGHT = SINGLE_PAGE_HEIGHT
SEVEN_DAY_WIDTH = PAGE_WIDTH // 7


def seven_day_node(day):
    """Day node `day` (its tag): the goods name (tag 1), the icon (tag 2), the claim button
    (tag 3) with its caption picture (the button's tag-1 child)."""
    middle = SEVEN_DAY_WIDTH // 2
    claim = plated_button("onReceive", (middle, 18), (76, 28), "", tag=3,
                   children=[sprite("HomePage/Home_Text_Receive_1.png", (38, 14), tag=1,
                                    size=[60, 20])])
    children = [
        colour((SEVEN_DAY_WIDTH - 4, SEVEN_DAY_HEIGHT - 8), [44, 52, 78], at=(2, 2)),
        label("Day %d" % day, (middle, SEVEN_DAY_HEIGHT - 22), 15, GOLD),
        label("", (middle, 46), 12, WHITE, tag=1, dimensions=[SEVEN_DAY_WIDTH - 6, 24]),
        {"kind": "File", "file": "ccb/Activity_sign_2Dialog.ccbi", "tag": 2,
         "position": [middle - 34, 60], "scale": 0.7},
        claim,
    ]
    return {"kind": "Node", "tag": day, "size": [SEVEN_DAY_WIDTH, SEVEN_DAY_HEIGHT - 4],
            "position": [(day - 1) * SEVEN_DAY_WIDTH, 2], "children": children}


def seven_day_page():
    children = [
        colour((PAGE_WIDTH, SEVEN_DAY_HEIGHT), [34, 42, 66]),
        {"kind": "Node", "member": "rootNode", "size": [PAGE_WIDTH, SEVEN_DAY_HEIGHT],
         "children": [seven_day_node(day) for day in range(1, 8)]},
        particles("particle_2FX", (PAGE_WIDTH // 2, 90)),
    ]
    write("Activity_sign_3Dialog", document({"kind": "Layer", "class": "Activity_sign_3Dialog",
                                             "size": [PAGE_WIDTH, SEVEN_DAY_HEIGHT],
                                             "children": children}))


MONTH_CARD_HEIGHT = SINGLE_PAGE_HEIGHT


def month_card_half(card, left):
    """Card 1 (the month card) or 2 (the week card) from x = `left`: its text, its three
    reward icons and its button, whose tag-1 child is the caption picture."""
    half = PAGE_WIDTH // 2
    first_icon = 3 * (card - 1) + 1
    icons = [{"kind": "File", "member": "propCCB%d" % (first_icon + i),
              "file": "ccb/Activity_sign_2Dialog.ccbi",
              "position": [left + 50 + i * 70, 42], "scale": 0.6} for i in range(3)]
    claim = plated_button("onBuy%d" % card, (left + half // 2, 24), (140, 34), "",
                   member="buyControl%d" % card,
                   children=[sprite("HomePage/Home_Text_Receive_1.png", (70, 18), tag=1,
                                    size=[80, 24])])
    return [
        colour((half - 8, MONTH_CARD_HEIGHT - 8), [44, 52, 78], at=(left + 4, 4)),
        label("Month card" if card == 1 else "Week card", (left + half // 2, 160), 18, GOLD),
        label("", (left + half // 2, 130), 13, WHITE, member="textLabel%d" % card,
              dimensions=[half - 30, 34]),
    ] + icons + [claim]


def month_card_page():
    children = [colour((PAGE_WIDTH, MONTH_CARD_HEIGHT), [34, 42, 66])]
    children += month_card_half(1, 0) + month_card_half(2, PAGE_WIDTH // 2)
    write("Activity_cardDialog", document({"kind": "Layer", "class": "Activity_cardDialog",
                                           "size": [PAGE_WIDTH, MONTH_CARD_HEIGHT],
                                           "children": children}))


RECHARGE_HEIGHT = SINGLE_PAGE_HEIGHT


def shown_in(timeline_shown):
    """Keyframes that show a node in the timelines mapped to True and hide it in the others."""
    return {name: {"visible": [{"time": 0, "value": shown}]}
            for name, shown in timeline_shown.items()}


def recharge_page():
    """The daily recharge ("TL1": three gifts, "Top up today") and the first recharge ("TL2":
    the middle gift alone, "Your first top-up")."""
    daily, first = {"TL1": True, "TL2": False}, {"TL1": False, "TL2": True}
    icons = [{"kind": "File", "member": "ccbItem%d" % n, "file": "ccb/Activity_sign_2Dialog.ccbi",
              "position": [170 + (n - 1) * 100, 50], "scale": 0.75,
              "keyframes": shown_in(daily if n != 2 else {"TL1": True, "TL2": True})}
             for n in (1, 2, 3)]
    children = [
        colour((PAGE_WIDTH, RECHARGE_HEIGHT), [34, 42, 66]),
        label("Top up today and take these gifts", (PAGE_WIDTH // 2, 156), 18, GOLD,
              keyframes=shown_in(daily)),
        label("Your first top-up brings this gift", (PAGE_WIDTH // 2, 156), 18, GOLD,
              keyframes=shown_in(first)),
        label("", (PAGE_WIDTH // 2, 136), 14, ICE, member="numLabel"),
    ] + icons + [
        plated_button("onBuy", (PAGE_WIDTH // 2, 24), (160, 36), "Top up",
               member="buyControl"),
        plated_button("onReceive", (PAGE_WIDTH // 2, 24), (160, 36), "Take it",
               member="receiveControl"),
    ]
    root = {"kind": "Layer", "class": "Activity_dailyprizeDialog",
            "size": [PAGE_WIDTH, RECHARGE_HEIGHT], "children": children}
    timelines = [{"name": "TL1", "length": 0.1}, {"name": "TL2", "length": 0.1}]
    write("Activity_dailyprizeDialog", document(root, timelines))


TIER_HEIGHT = 110


def spending_tier():
    """One tier of the spending pages: four gifts, the target on its plate, the progress text,
    the bar (made from "activeSprite") and the claim button with its caption picture."""
    icons = [{"kind": "File", "member": "propCCB%d" % n, "file": "ccb/Activity_sign_2Dialog.ccbi",
              "position": [8 + (n - 1) * 66, 20], "scale": 0.65} for n in (1, 2, 3, 4)]
    bar = {"kind": "Node", "member": "scheduleNode", "position": [290, 30],
           "children": [colour((180, 14), [20, 24, 40], at=(0, -7)),
                        sprite("huodong/huodong_tab_on.png", (0, 0), member="activeSprite",
                               anchor=[0, 0.5], scaleX=180 / 154, scaleY=14 / 58)]}
    children = [
        colour((PAGE_WIDTH - 4, TIER_HEIGHT - 4), [44, 52, 78], at=(2, 2)),
        {"kind": "Scale9Sprite", "member": "buleSprite", "image": "huodong/huodong_title.png",
         "preferredSize": [200, 26], "position": [380, 80]},
        label("", (380, 80), 15, GOLD, member="describeLabel"),
        label("", (380, 52), 13, ICE, member="describeLabel2"),
        bar,
    ] + icons + [
        plated_button("onReceive", (540, 40), (100, 36), "", member="receiveControl",
               children=[sprite("HomePage/Home_Text_Receive_1.png", (50, 18), tag=1,
                                size=[70, 22])]),
    ]
    write("Activity_prizeDialog", document({"kind": "Layer", "class": "Activity_prizeDialog",
                                            "size": [PAGE_WIDTH, TIER_HEIGHT],
                                            "children": children}))


VIP_TIER_HEIGHT = 120


def diamond_price(member=None, tag=None, at=(0, 0)):
    """A diamond and its amount, the amount's label left of centre at `at`."""
    x, y = at
    extra = {"member": member} if member else {"tag": tag}
    return [sprite("common/icon_diamond.png", (x - 22, y), scale=0.45),
            label("", (x + 8, y), 16, GOLD, **extra)]


def vip_gift_tier():
    """One VIP gift tier: four goods, the VIP level on its plate, the goods' normal total, the
    day's purchases and the buy button with the price (its tag-2 label)."""
    icons = [{"kind": "File", "member": "propCCB%d" % n, "file": "ccb/Activity_sign_2Dialog.ccbi",
              "position": [12 + (n - 1) * 70, 10], "scale": 0.65} for n in (1, 2, 3, 4)]
    buy = plated_button("onReceive", (520, 44), (130, 40), "", member="receiveControl",
                 children=diamond_price(tag=2, at=(65, 20)))
    children = [
        colour((PAGE_WIDTH - 4, VIP_TIER_HEIGHT - 4), [44, 52, 78], at=(2, 2)),
        {"kind": "Scale9Sprite", "member": "buleSprite", "image": "huodong/huodong_title.png",
         "preferredSize": [180, 24], "position": [150, 98]},
        label("", (150, 98), 15, GOLD, member="describeLabel"),
        label("Worth", (345, 60), 14, ICE),
    ] + diamond_price(member="priceLabel2", at=(410, 60)) + [
        label("", (520, 96), 14, ICE, member="timeLabel"),
    ] + icons + [buy]
    write("Activity_vipgiftDialog", document({"kind": "Layer", "class": "Activity_vipgiftDialog",
                                              "size": [PAGE_WIDTH, VIP_TIER_HEIGHT],
                                              "children": children}))


EXCHANGE_HEIGHT = 96


def exchange_row():
    """One exchange row: the goods paid, an arrow, the goods received, the day's count and the
    exchange button."""
    children = [
        colour((PAGE_WIDTH - 4, EXCHANGE_HEIGHT - 4), [44, 52, 78], at=(2, 2)),
        {"kind": "File", "member": "propCCB1", "file": "ccb/Activity_sign_2Dialog.ccbi",
         "position": [40, 12], "scale": 0.75},
        label("=>", (160, 48), 22, GOLD),
        {"kind": "File", "member": "propCCB2", "file": "ccb/Activity_sign_2Dialog.ccbi",
         "position": [200, 12], "scale": 0.75},
        label("Today", (380, 60), 14, ICE),
        label("", (380, 36), 16, WHITE, member="timeLabel"),
        plated_button("onExchange", (520, 48), (120, 38), "Exchange",
               member="exchangeControl"),
    ]
    write("Activity_exchangeDialog", document({"kind": "Layer", "class": "Activity_exchangeDialog",
                                               "size": [PAGE_WIDTH, EXCHANGE_HEIGHT],
                                               "children": children}))


DISCOUNT_WIDTH, DISCOUNT_HEIGHT = PAGE_WIDTH // 2, 150


def discount_offer():
    """One discount offer: its base (a strip that reaches past the right edge into the next
    column, hidden on the right-hand offer), the goods, the normal price struck out, the
    offer's price and the buy button."""
    children = [
        {"kind": "Scale9Sprite", "member": "baseSprite", "image": "huodong/huodong_tab_on.png",
         "preferredSize": [DISCOUNT_WIDTH + 12, 16], "position": [DISCOUNT_WIDTH // 2 + 6, 8]},
        colour((DISCOUNT_WIDTH - 8, DISCOUNT_HEIGHT - 20), [44, 52, 78], at=(4, 16)),
        {"kind": "File", "member": "itemCCB", "file": "ccb/Activity_sign_2Dialog.ccbi",
         "position": [16, 40], "scale": 0.8},
        label("Was", (140, 118), 14, ICE),
    ] + diamond_price(member="priceLabel1", at=(220, 118)) + [
        colour((60, 2), [220, 80, 80], at=(200, 117)),
        label("Now", (140, 88), 14, GOLD),
    ] + diamond_price(member="priceLabel2", at=(220, 88)) + [
        plated_button("onExchange", (210, 44), (120, 36), "Buy",
               member="exchangeControl"),
    ]
    write("Activity_discountDialog", document({"kind": "Layer", "class": "Activity_discountDialog",
                                               "size": [DISCOUNT_WIDTH, DISCOUNT_HEIGHT],
                                               "children": children}))


if __name__ == "__main__":
    activity_dialog()
    activity_tab()
    activity_header()
    activity_strip()
    sign_page()
    seven_day_page()
    month_card_page()
    recharge_page()
    spending_tier()
    vip_gift_tier()
    exchange_row()
    discount_offer()
