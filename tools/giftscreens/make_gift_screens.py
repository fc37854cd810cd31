#!/usr/bin/env python3
"""Writes the screen files of the gift packs into Resources/ui/ccb/.

The carousel ("GiftDialog") and its close confirmation ("GiftagainDialog"), the value-pack page
("GiftDetails1Layer"), the single and timed pack page ("GiftDetails2Layer") and the newbie gift
("GiftprizeDialog"), the carousel, the pages and the newbie gift also in their "_black" look.
The dialogs are laid out on a 1280 x 720 panel (their child with tag 1) that the dialog base
fits to the window; a page is 1000 x 400 and sits in the carousel's "detailsLayer", above the
carousel's close button. A member or
selector name here is the name the screen's class binds. Run it from anywhere:
python3 tools/giftscreens/make_gift_screens.py
"""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "ccb")
WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
ICE = [160, 230, 255]
RED = [255, 120, 100]
LANGUAGES = ("CH", "EN", "JP", "SP")
# A page's size; its content is laid out on a 1000 x 480 sheet whose heights are scaled to it.
PAGE_HEIGHT = 360
PAGE_SHEET = 480
LOOKS = {False: {"panel": [34, 42, 72], "page": [48, 60, 100], "dim": 160},
         True: {"panel": [14, 14, 18], "page": [30, 30, 38], "dim": 200}}


def colour(size, rgb, at=(0, 0), opacity=255, **extra):
    node = {"kind": "LayerColor", "size": list(size), "position": list(at), "color": rgb,
            "opacity": opacity}
    node.update(extra)
    return node


def label(text, at, size=22, rgb=WHITE, **extra):
    node = {"kind": "Label", "text": text, "fontSize": size, "position": list(at), "color": rgb}
    node.update(extra)
    return node


def sprite(image, at, size, **extra):
    node = {"kind": "Sprite", "image": image, "position": list(at), "size": list(size)}
    node.update(extra)
    return node


def button(selector, at, size, title="", rgb=(70, 110, 70), **extra):
    node = {"kind": "ControlButton", "title": title, "fontSize": 24, "titleColor": WHITE,
            "preferredSize": list(size), "position": list(at),
            "control": {"selector": selector, "target": "root", "events": ["touchUpInside"]},
            "children": [colour(size, list(rgb), zOrder=-1)]}
    node.update(extra)
    return node


def node(member, at, size=(0, 0), children=None, **extra):
    result = {"kind": "Node", "member": member, "position": list(at), "size": list(size)}
    if children:
        result["children"] = children
    result.update(extra)
    return result


def particles(member, at):
    return {"kind": "ParticleSystem", "member": member, "position": list(at),
            "totalParticles": 20, "duration": -1}


def reward_icon(member, at, scale=1.0, **extra):
    result = {"kind": "File", "member": member, "file": "ccb/Activity_sign_2Dialog.ccbi",
              "position": list(at), "scale": scale}
    result.update(extra)
    return result


def timeline(name, length=0.3):
    return {"name": name, "length": length}


def shown_in(*timelines, hidden_in=()):
    """Key frames that show a node in some timelines and hide it in others."""
    frames = {name: {"visible": [{"time": 0, "value": True}]} for name in timelines}
    frames.update({name: {"visible": [{"time": 0, "value": False}]} for name in hidden_in})
    return frames


def dialog_root(class_name, black, panel_children):
    look = LOOKS[black]
    return {"kind": "Layer", "class": class_name, "size": [100, 100], "sizeUnit": "percent",
            "children": [
                colour((1280, 720), [0, 0, 0], opacity=look["dim"], tag=2, anchor=[0.5, 0.5],
                       ignoreAnchor=False, position=[50, 50], positionUnit="percent"),
                {"kind": "Node", "tag": 1, "size": [1280, 720], "anchor": [0.5, 0.5],
                 "position": [50, 50], "positionUnit": "percent", "children": panel_children}]}


def write(name, root, timelines=None):
    doc = {"root": root}
    if timelines:
        doc["timelines"] = timelines
    with open(os.path.join(OUT, name + ".ccbi"), "w", encoding="utf-8") as out:
        json.dump(doc, out, ensure_ascii=False, indent=1)
        out.write("\n")


def fit_page(children):
    """Scales the heights of the page's top-level positions from the sheet to the page."""
    for child in children:
        if "position" in child:
            x, y = child["position"]
            child["position"] = [x, round(y * PAGE_HEIGHT / PAGE_SHEET)]
    return children


def suffix(black):
    return "_black" if black else ""


# ---- The carousel ----------------------------------------------------------------------

def gift_dialog(black):
    look = LOOKS[black]
    frame = node("closeNode", (640, 360), (1160, 660), anchor=[0.5, 0.5],
                 children=[colour((1160, 660), look["panel"])])
    children = [
        frame,
        {"kind": "Scale9Sprite", "member": "bottomSprite", "image": "giftpack/title_bottom.png",
         "position": [640, 668], "preferredSize": [600, 56]},
        sprite("giftpack/title_weapon_chain_CH.png", (640, 670), (300, 50),
               member="titleSprite"),
        node("detailsLayer", (140, 285), (1000, PAGE_HEIGHT)),
        button("onLeft", (80, 450), (80, 120), "<", (90, 90, 130), member="leftControl"),
        button("onRight", (1200, 450), (80, 120), ">", (90, 90, 130), member="rightControl"),
        # Under the pages, in the middle: (400, 160) on the 800 x 480 window.
        button("onClose", (640, 235), (220, 80), "Close", (150, 40, 40)),
    ]
    write("GiftDialog" + suffix(black), dialog_root("GiftDialog", black, children))


def giftagain_dialog():
    children = [
        node("closeNode", (640, 360), (720, 380), anchor=[0.5, 0.5],
             children=[colour((720, 380), [52, 46, 84])]),
        label("Leave this offer?", (640, 440), 30, GOLD, keyframes=shown_in(hidden_in=("TL2",))),
        label("Last chance: the pack is still yours for its price", (640, 440), 26, RED,
              visible=False, keyframes=shown_in("TL2")),
        button("onCancel", (500, 270), (200, 64), "Keep looking", (80, 80, 120),
               member="cancelControl"),
        button("onDetermine", (780, 270), (200, 64), "Leave", (150, 70, 50),
               member="determineControl"),
    ]
    write("GiftagainDialog", dialog_root("GiftagainDialog", False, children), [timeline("TL2")])


# ---- The pages -------------------------------------------------------------------------

def price_area(one_line):
    """The price labels of a page: one line or the full price over the price, with the
    discount digits in "priceNode"."""
    if one_line:
        labels = [label("", (0, 0), 26, GOLD, member="priceLabel")]
    else:
        labels = [label("", (0, 22), 20, [200, 200, 200], member="priceLabel1"),
                  label("", (0, -14), 28, GOLD, member="priceLabel2"),
                  node("priceNode", (-150, 0), (60, 40),
                       children=[label("/10", (70, 12), 16, RED)])]
    return node("priceBaseNode", (760, 150), children=labels)


def page_cells(y):
    return [reward_icon("propCCB%d" % k, (560 + (k - 1) * 130, y)) for k in (1, 2, 3)]


def value_page(black, one_line):
    look = LOOKS[black]
    skin_frames = shown_in(*["TL3_" + language for language in LANGUAGES],
                           hidden_in=("TL1", "TL2"))
    children = [
        colour((1000, PAGE_HEIGHT), look["page"]),
        sprite("giftpack/chain_pistol_CH.png", (250, 420), (320, 50), member="propnameSprite"),
        sprite("Text_CH/Gift_Text_5_1.png", (250, 60), (240, 40), member="heronameSprite",
               visible=False, keyframes=skin_frames),
        node("propNode", (250, 230)),
        sprite("Text_CH/Gift_Text_13.png", (110, 390), (120, 44), member="unlockSprite"),
        particles("particleFX", (250, 230)),
        label("", (760, 420), 22, WHITE, member="detailsLabel", dimensions=[420, 60]),
        label("Yours only while you try the gun", (760, 370), 20, RED, member="detailsLabel2",
              visible=False),
        price_area(one_line),
        button("onBuy", (880, 60), (200, 70), "Buy", member="buyControl"),
    ] + page_cells(250)
    timelines = [timeline("TL1"), timeline("TL2")] + [timeline("TL3_" + language)
                                                      for language in LANGUAGES]
    write("GiftDetails1Layer" + suffix(black),
          {"kind": "Layer", "class": "GiftDetails1Layer", "size": [1000, PAGE_HEIGHT],
           "children": fit_page(children)}, timelines)


def one_page(black):
    look = LOOKS[black]
    timed = ("TL3", "TL3_Play")
    children = [
        colour((1000, PAGE_HEIGHT), look["page"]),
        sprite("giftpack/single_knife_CH.png", (250, 300), (380, 260), member="pictureSprite"),
        node("propNode", (250, 250), visible=False, keyframes=shown_in("TL1", hidden_in=("TL2",) + timed)),
        particles("particleFX", (250, 250)),
        label("", (760, 420), 22, WHITE, member="detailsLabel", dimensions=[420, 60]),
        node("timeNode", (250, 70), visible=False, keyframes=shown_in(*timed, hidden_in=("TL1", "TL2")),
             children=[label("00", (-30, 0), 40, RED, member="timeLabel"),
                       label(": 000", (50, 0), 28, RED, member="timeLabel2")]),
        label("", (760, 150), 28, GOLD, member="priceLabel"),
        node("priceBaseNode", (760, 110), visible=False, keyframes=shown_in("TL1"),
             children=[label("", (0, 0), 20, [200, 200, 200], member="priceLabel1"),
                       label("", (0, -30), 24, GOLD, member="priceLabel2"),
                       node("priceNode", (-150, -10), (60, 40))]),
        button("onBuy", (880, 60), (200, 70), "Buy", member="buyControl"),
        button("onPlay", (640, 60), (200, 70), "Watch", (140, 70, 120), visible=False,
               keyframes=shown_in("TL3_Play", hidden_in=("TL1", "TL2", "TL3"))),
    ] + page_cells(270)
    timelines = [timeline(name) for name in ("TL1", "TL2", "TL3", "TL3_Play")]
    write("GiftDetails2Layer" + suffix(black),
          {"kind": "Layer", "class": "GiftDetails2Layer", "size": [1000, PAGE_HEIGHT],
           "children": fit_page(children)}, timelines)


# ---- The newbie gift -------------------------------------------------------------------

def giftprize_dialog(black):
    look = LOOKS[black]
    cell_x = {"TL1": [640], "TL2": [560, 720], "TL3": [480, 640, 800]}
    cells = []
    for k in (1, 2, 3):
        frames = {}
        for name, xs in cell_x.items():
            shown = k <= len(xs)
            frames[name] = {"visible": [{"time": 0, "value": shown}]}
            if shown:
                frames[name]["position"] = [{"time": 0, "value": [xs[k - 1] - 50, 330]}]
        cells.append(reward_icon("propCCB%d" % k, (480 + (k - 1) * 160 - 50, 330),
                                 keyframes=frames))
    children = [
        node("closeNode", (640, 360), (820, 480), anchor=[0.5, 0.5],
             children=[colour((820, 480), look["panel"])]),
        label("Newcomer gift", (640, 550), 34, GOLD),
        particles("infernalFx", (640, 380)),
        label("", (640, 240), 26, GOLD, member="priceLabel"),
        button("onReceive", (640, 170), (240, 70), "Take it", member="receiveControl"),
        button("onClose", (1000, 560), (70, 60), "X", (150, 40, 40), member="closeControl"),
    ] + cells
    write("GiftprizeDialog" + suffix(black), dialog_root("GiftprizeDialog", black, children),
          [timeline(name) for name in ("TL1", "TL2", "TL3")])


if __name__ == "__main__":
    for black in (False, True):
        gift_dialog(black)
        value_page(black, one_line=not black)
        one_page(black)
        giftprize_dialog(black)
    giftagain_dialog()
