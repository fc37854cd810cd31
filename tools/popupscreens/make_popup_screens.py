#!/usr/bin/env python3
"""Writes the screen files of the power-up and VIP-up popups and the get-stronger hub into
Resources/ui/ccb/: "UppowerLayer", "UpvipLayer" and "EnhancementDialog".

Each is a dialog on the 1280 x 720 layout: a dimmer (tag 2) and a panel node (tag 1) that the
dialog base fits to the window; a member name here is the name the dialog's class binds. Run it
from anywhere: python3 tools/popupscreens/make_popup_screens.py
"""

import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "ccb")
WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
GREEN = [140, 240, 140]
PANEL = [46, 52, 84]


def colour(size, rgb, at=(0, 0), opacity=255, **extra):
    node = {"kind": "LayerColor", "size": list(size), "position": list(at), "color": rgb,
            "opacity": opacity}
    node.update(extra)
    return node


def label(text, at, size=26, rgb=WHITE, **extra):
    node = {"kind": "Label", "text": text, "fontSize": size, "position": list(at), "color": rgb}
    node.update(extra)
    return node


def button(selector, at, size, title, rgb=(70, 90, 140), **extra):
    """A push button on a coloured plate (the plate is the button's first child)."""
    node = {"kind": "ControlButton", "title": title, "fontSize": 26, "titleColor": WHITE,
            "preferredSize": list(size), "position": list(at),
            "control": {"selector": selector, "target": "root", "events": ["touchUpInside"]},
            "children": [colour(size, list(rgb), zOrder=-1)]}
    node.update(extra)
    return node


def particles(member, at):
    return {"kind": "ParticleSystem", "member": member, "position": list(at),
            "totalParticles": 20, "duration": -1}


def pop_in(timelines, length=0.25):
    """Key frames that grow the panel into view in each of the timelines."""
    return {name: {"scale": [{"time": 0, "value": 0.8, "easing": "out"},
                             {"time": length, "value": 1}]} for name in timelines}


def dialog(root_class, panel_size, children, timelines=None, autoplay=None, panel_frames=None):
    panel = {"kind": "Node", "member": "closeNode", "size": list(panel_size),
             "anchor": [0.5, 0.5], "position": [640, 360],
             "children": [colour(panel_size, PANEL)] + children}
    if panel_frames:
        panel["keyframes"] = panel_frames
    document = {"root": {
        "kind": "Layer", "class": root_class, "size": [100, 100], "sizeUnit": "percent",
        "children": [
            colour([1280, 720], [0, 0, 0], opacity=150, tag=2, anchor=[0.5, 0.5],
                   ignoreAnchor=False, position=[50, 50], positionUnit="percent"),
            {"kind": "Node", "tag": 1, "size": [1280, 720], "anchor": [0.5, 0.5],
             "position": [50, 50], "positionUnit": "percent", "children": [panel]}]}}
    if timelines:
        document["timelines"] = timelines
    if autoplay:
        document["autoplay"] = autoplay
    return document


def number_row(title, y, last, current, rise):
    """A row "title: last -> current (+rise)" of the power popup."""
    return [label(title, [150, y], rgb=GOLD),
            label("0", [330, y], member=last),
            label("->", [430, y]),
            label("0", [530, y], member=current),
            label("(+", [630, y], rgb=GREEN),
            label("0)", [690, y], rgb=GREEN, member=rise)]


def power_popup():
    health_rows = {"kind": "Node", "visible": False,
                   "keyframes": {"tlInto": {"visible": [{"time": 0, "value": False}]},
                                 "tlInto_health": {"visible": [{"time": 0, "value": True}]}},
                   "children": number_row("Health", 300, "lastHpLabel", "curHpLabel",
                                          "upHpLabel")}
    children = [
        label("Power up!", [400, 470], size=40, rgb=GOLD),
        particles("infernalFx", [400, 470]),
        *number_row("Power", 390, "lastPowerLabel", "curPowerLabel", "upPowerLabel"),
        label("Top power", [150, 345], rgb=GOLD),
        label("0", [330, 345], member="maxPowerLabel"),
        health_rows,
        *number_row("Place", 240, "lastRankLabel", "curRankLabel", "upRankLabel"),
        button("onDetermine", [250, 90], [220, 72], "Share", member="shareControl"),
        button("onClose", [550, 90], [220, 72], "Close", rgb=(150, 40, 40),
               member="closeControl"),
    ]
    timelines = [{"name": "tlInto", "length": 0.25}, {"name": "tlInto_health", "length": 0.25}]
    return dialog("UppowerLayer", [800, 540], children, timelines,
                  panel_frames=pop_in(["tlInto", "tlInto_health"]))


def vip_popup():
    children = [
        label("VIP level up!", [300, 200], size=48, rgb=GOLD),
        label("New privileges are yours", [300, 120], size=26),
    ]
    # Short, so that the taps of a tour that buys something are not held up by it.
    frames = {"tlVipUp": {"scale": [{"time": 0, "value": 0.6, "easing": "out"},
                                    {"time": 0.15, "value": 1.0}]}}
    return dialog("UpvipLayer", [600, 300], children, [{"name": "tlVipUp", "length": 0.25}],
                  autoplay="tlVipUp", panel_frames=frames)


def hub_column(x, title, screen, gift, screen_member, gift_member):
    return [label(title, [x, 360], size=30, rgb=GOLD),
            button(screen, [x, 260], [220, 72], "Upgrade", member=screen_member),
            button(gift, [x, 150], [220, 72], "Gift pack", rgb=(150, 110, 40),
                   member=gift_member)]


def hub():
    children = [
        label("Get stronger", [450, 440], size=40, rgb=GOLD),
        particles("particle_3FX", [450, 440]),
        *hub_column(170, "Weapons", "onWeapon1", "onWeapon2", "weaponControl1",
                    "weaponControl2"),
        *hub_column(450, "Hero", "onHero1", "onHero2", "heroControl1", "heroControl2"),
        *hub_column(730, "Wingmen", "onWingman1", "onWingman2", "wingmanControl1",
                    "wingmanControl2"),
        button("onClose", [860, 460], [72, 72], "X", rgb=(150, 40, 40), member="closeControl"),
    ]
    return dialog("EnhancementDialog", [900, 500], children)


def write(name, document):
    path = os.path.join(OUT, name + ".ccbi")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    write("UppowerLayer", power_popup())
    write("UpvipLayer", vip_popup())
    write("EnhancementDialog", hub())


if __name__ == "__main__":
    main()
