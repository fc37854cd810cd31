#!/usr/bin/env python3
"""Writes the screen files of the mall and the shop into Resources/ui/ccb/.

The mall ("MallDialog") with its three cells ("MallDiamondCell", "MallMarketCell",
"MallCardCell"), the shop in its three layouts of 4, 6 and 8 packs a page ("Mall_1Dialog" to
"Mall_3Dialog"), each also in its "_black" look, and the shop's market cell ("Mall_1Layer").
Every layout is laid out on the 800 x 480 window; a member name here is the name the screen's
class binds. Run it from anywhere: python3 tools/shopscreens/make_shop_screens.py
"""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "ccb")
WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
ICE = [160, 230, 255]


def colour(size, rgb, at=(0, 0), opacity=255, **extra):
    node = {"kind": "LayerColor", "size": list(size), "position": list(at), "color": rgb,
            "opacity": opacity}
    node.update(extra)
    return node


def label(text, at, size=16, rgb=WHITE, **extra):
    node = {"kind": "Label", "text": text, "fontSize": size, "position": list(at), "color": rgb}
    node.update(extra)
    return node


def sprite(image, at, **extra):
    node = {"kind": "Sprite", "image": image, "position": list(at)}
    node.update(extra)
    return node


def button(selector, at, size, title="", rgb=(70, 90, 140), children=None, **extra):
    """A push button on a coloured plate (the plate is the button's first child)."""
    node = {"kind": "ControlButton", "title": title, "fontSize": 16, "titleColor": WHITE,
            "preferredSize": list(size), "position": list(at),
            "control": {"selector": selector, "target": "root", "events": ["touchUpInside"]},
            "children": [colour(size, list(rgb), zOrder=-1)] + (children or [])}
    node.update(extra)
    return node


def particles(member, at):
    return {"kind": "ParticleSystem", "member": member, "position": list(at),
            "totalParticles": 20, "duration": -1}


def reward_icon(member, at, scale):
    return {"kind": "File", "member": member, "file": "ccb/Activity_sign_2Dialog.ccbi",
            "position": list(at), "scale": scale}


def document(root, timelines=None):
    doc = {"root": root}
    if timelines:
        doc["timelines"] = timelines
    return doc


def write(name, doc):
    with open(os.path.join(OUT, name + ".ccbi"), "w", encoding="utf-8") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")


# ---- The mall --------------------------------------------------------------------------

def mall_dialog():
    tabs = [("goldControl", "onGold", "Gold", 380), ("diamondControl", "onDiamond", "Diamonds", 330),
            ("marketControl", "onMarket", "Market", 280), ("cardControl", "onCard", "Cards", 230)]
    children = [
        colour((800, 480), [0, 0, 0], opacity=160),
        colour((780, 280), [34, 40, 62], at=(10, 135)),
        label("Mall", (70, 425), 20, GOLD),
        {"kind": "Node", "member": "contentNode", "size": [630, 210], "position": [150, 190]},
        button("onClose", (400, 160), (120, 34), "Close", (120, 60, 50)),
        {"kind": "Node", "member": "timeNode", "position": [560, 160],
         "children": [label("Next", (-40, 0), 14), label("09:00", (20, 0), 16, GOLD, tag=1)]},
        button("onRefresh", (700, 160), (120, 34), "Refresh", (60, 110, 70), member="refreshControl",
               children=[label("0", (100, 17), 14, ICE, tag=2)]),
        # Drawn at 1.6 so that the small-screen factors (0.625 on the 800 x 480 window) bring
        # the bar back to the window's width.
        {"kind": "Node", "member": "topNode", "size": [800, 64], "position": [0, 416],
         "scale": 1.6,
         "children": [{"kind": "File", "member": "topCCB", "file": "ccb/TopCell.ccbi"}]},
    ]
    for member, selector, title, y in tabs:
        children.append(button(selector, (70, y), (110, 40), title, member=member))
    write("MallDialog", document({"kind": "Layer", "class": "MallDialog", "size": [100, 100],
                                  "sizeUnit": "percent", "children": children}))


def mall_diamond_cell():
    children = [
        colour((170, 95), [52, 60, 92]),
        sprite("Mall/Mall_Light_2.png", (45, 55), member="lightSprite", size=[70, 70]),
        sprite("Mall/Mall_Diamond_1.png", (45, 55), member="itemSprite", size=[56, 56]),
        particles("particleFX", (45, 55)),
        {"kind": "Node", "member": "amountNode", "position": [82, 70]},
        sprite("Mall/Mall_Give.png", (150, 80), member="giveSprite", size=[34, 20]),
        label("0", (150, 80), 13, GOLD, member="textLabel"),
        label("", (125, 45), 15, ICE, member="priceLabel"),
        sprite("HomePage/Icon_Diamond.png", (92, 18), member="diamondSprite", size=[18, 18]),
        button("onBuy", (135, 18), (66, 28), "Buy", member="buyControl"),
        button("onBuy2", (135, 18), (66, 28), "", (120, 96, 40), member="buyControl2",
               children=[label("", (33, 14), 14, WHITE, tag=1)]),
    ]
    write("MallDiamondCell", document({"kind": "Layer", "class": "MallDiamondCell",
                                       "size": [170, 95], "children": children}))


def mall_market_cell():
    children = [
        colour((140, 95), [52, 60, 92]),
        reward_icon("itemCCB", (8, 34), 0.55),
        {"kind": "Node", "member": "priceNode", "position": [105, 70]},
        button("onBuy", (100, 22), (64, 28), "Buy", member="buyControl"),
    ]
    write("MallMarketCell", document({"kind": "Layer", "class": "MallMarketCell",
                                      "size": [140, 95], "children": children}))


def mall_card_cell():
    children = [
        colour((280, 210), [60, 52, 92]),
        {"kind": "Node", "member": "cardNode", "position": [0, 0]},
        sprite("Mall/Mall_Card_1.png", (50, 170), member="cardSprite", size=[70, 50]),
        sprite("Mall/Mall_Card_Text1.png", (180, 185), member="titleSprite1", size=[150, 24]),
        sprite("Mall/Mall_Card_3.png", (180, 158), member="titleSprite2", size=[150, 20]),
        particles("particle_10FX", (50, 170)),
        label("", (140, 54), 15, GOLD, member="residueLabel"),
        label("", (140, 54), 16, ICE, member="priceLabel"),
        button("onBuy", (140, 22), (120, 32), "", (70, 110, 70), member="buyControl",
               children=[label("Buy", (60, 16), 16, WHITE, tag=1),
                         label("Claim", (60, 16), 16, GOLD, tag=2, visible=False),
                         label("Claimed", (60, 16), 16, [200, 200, 200], tag=3, visible=False)]),
    ]
    for k in range(1, 4):
        x = 20 + (k - 1) * 85
        children.append(reward_icon("itemCCB%d" % k, (x, 72), 0.5))
        children.append(label("", (x + 24, 82), 14, WHITE, member="amountLabel%d" % k))
    write("MallCardCell", document({"kind": "Layer", "class": "MallCardCell", "size": [280, 210],
                                    "children": children}))


# ---- The shop --------------------------------------------------------------------------

LOOKS = {False: {"panel": [30, 44, 70], "item": [48, 64, 100], "tab": (70, 90, 140)},
         True: {"panel": [16, 16, 20], "item": [36, 36, 44], "tab": (60, 60, 70)}}
PACK_GRIDS = {4: (4, 1), 6: (3, 2), 8: (4, 2)}


def pack_item(tag, at, look):
    return {"kind": "Node", "tag": tag, "size": [150, 150], "position": list(at), "children": [
        colour((150, 150), look["item"]),
        sprite("shangcheng/shangcheng_zuanshi_1.png", (75, 98), tag=1, size=[70, 70]),
        {"kind": "Node", "tag": 2, "position": [40, 58]},
        {"kind": "Node", "tag": 4, "position": [118, 134], "children": [
            label("0", (0, 0), 13, GOLD, tag=1),
            sprite("common/icon_gold_2.png", (-22, 0), tag=2, scale=0.4)]},
        label("", (75, 44), 13, GOLD, tag=5),
        button("onBuyGold", (75, 18), (116, 30), "", (120, 96, 40), tag=6,
               children=[label("", (58, 15), 14, WHITE, tag=2)]),
        button("onBuyDiamond", (75, 18), (116, 30), "", (60, 110, 70), tag=7),
        label("", (75, 18), 15, WHITE, tag=8, zOrder=2),
    ]}


def shop_dialog(packs, black):
    look = LOOKS[black]
    columns, rows = PACK_GRIDS[packs]
    items = []
    for i in range(packs):
        column, row = i % columns, i // columns
        top = 330 - (360 - rows * 170) // 2
        items.append(pack_item(i + 1, (column * 160, top - (row + 1) * 165), look))
    tabs = [("diamondsControl", "onDiamonds", "Diamonds", 370), ("moneyControl", "onMoney", "Gold", 320),
            ("marketControl", "onMarket", "Market", 270), ("cardControl", "onCard", "Cards", 220)]
    cards = []
    for card, (x, tag) in enumerate(((0, 101), (330, 102)), start=1):
        cards.append(colour((310, 340), look["item"], at=(x, 0)))
        for k in range(3):
            index = (card - 1) * 3 + k + 1
            cards.append(reward_icon("itemCCB%d" % index, (x + 20 + k * 95, 200), 0.6))
            cards.append(label("", (x + 50 + k * 95, 185), 14, WHITE, member="amountLabel%d" % index))
        cards.append(label("", (x + 155, 120), 15, GOLD, member="residueLabel%d" % card))
        cards.append(label("", (x + 155, 92), 16, ICE, member="priceLabel%d" % (card + 4)))
        cards.append(button("onBuycard", (x + 155, 40), (140, 36), "", (70, 110, 70), tag=tag,
                            member="buycard_%dControl" % card,
                            children=[label("Buy", (70, 18), 16, WHITE, tag=1),
                                      label("", (70, 18), 16, GOLD, tag=2, visible=False)]))
        cards.append(label("Card %d" % card, (x + 155, 310), 18, GOLD))
    children = [
        colour((800, 480), [0, 0, 0], opacity=170),
        {"kind": "Node", "member": "closeNode", "size": [780, 410], "position": [10, 6],
         "children": [colour((780, 410), look["panel"])]},
        {"kind": "Node", "member": "allNode", "size": [640, 360], "position": [146, 30],
         "children": items},
        {"kind": "Node", "member": "cardNode", "size": [640, 340], "position": [146, 40],
         "visible": False, "children": cards},
        {"kind": "Node", "member": "contentLayer", "size": [640, 290], "position": [146, 90],
         "visible": False},
        {"kind": "Node", "member": "refreshNode", "position": [146, 30], "visible": False,
         "children": [label("Next free renewal", (220, 26), 14),
                      label("09:00", (320, 26), 16, GOLD, member="refreshTimeLabel"),
                      button("onRefresh", (540, 26), (140, 34), "Refresh", (60, 110, 70),
                             member="refreshControl",
                             children=[label("0", (120, 17), 14, ICE, tag=2)])]},
        button("onPlay", (70, 120), (110, 40), "Video", (140, 70, 120), member="playControl"),
        label("", (70, 90), 15, GOLD, member="playTimeLabel"),
        {"kind": "ParticleSystem", "member": "Particle", "position": [70, 120],
         "totalParticles": 20, "duration": -1},
        # The dialog scales "upNode" so that a 1280-wide bar spans the window (0.625 on the
        # 800 x 480 window); its bar is drawn at 1.6 to keep the window's own sizes.
        {"kind": "Node", "member": "upNode", "size": [1280, 102], "position": [0, 416],
         "children": [{"kind": "Node", "scale": 1.6, "children": [
            colour((800, 64), [18, 22, 34], opacity=235),
            sprite("Text_CH/Title_Mall_Gems.png", (150, 32), member="titleSprite", size=[180, 36]),
            sprite("common/icon_gold_2.png", (400, 32), member="moneySprite", size=[28, 28]),
            label("0", (460, 32), 18, GOLD, member="moneyLabel"),
            sprite("common/icon_diamond.png", (560, 32), member="diamondsSprite", size=[28, 28]),
            label("0", (620, 32), 18, ICE, member="diamondsLabel"),
            button("onClose", (755, 32), (60, 44), "X", (150, 40, 40))]}]},
    ]
    for member, selector, title, y in tabs:
        children.append(button(selector, (70, y), (110, 40), title, look["tab"], member=member,
                               children=[colour((110, 4), GOLD, tag=2, visible=False)]))
    root = {"kind": "Layer", "class": "Mall_%dDialog" % (packs // 2 - 1), "size": [100, 100],
            "sizeUnit": "percent", "children": children}
    timelines = [{"name": "tlInto", "length": 0.2}, {"name": "tlBattle", "length": 0.2}]
    name = "Mall_%dDialog%s" % (packs // 2 - 1, "_black" if black else "")
    write(name, document(root, timelines))


def shop_cell():
    children = [
        colour((145, 140), [48, 64, 100]),
        reward_icon("itemCCB", (33, 50), 0.8),
        particles("particle_5FX", (72, 90)),
        button("onBuy", (72, 22), (120, 32), "", (60, 110, 70), member="buyControl",
               children=[label("0", (70, 16), 15, WHITE, tag=2),
                         sprite("common/icon_diamond.png", (24, 16), tag=3, scale=0.5)]),
    ]
    write("Mall_1Layer", document({"kind": "Layer", "class": "Mall_1Layer", "size": [145, 140],
                                   "children": children}))


if __name__ == "__main__":
    mall_dialog()
    mall_diamond_cell()
    mall_market_cell()
    mall_card_cell()
    for packs in (4, 6, 8):
        for black in (False, True):
            shop_dialog(packs, black)
    shop_cell()
