#!/usr/bin/env python3
"""Writes the scenes "Menu" and "Prologue" to Assets/Scenes/ (Menu.json, Prologue.json).

Standard library only; the output is deterministic, so re-running rewrites identical files.
Run it after changing a layout, look at both scenes (grell --scene Menu, --scene Prologue,
also with a phone-shaped window) and commit the generator together with its output.

Layout: every canvas is scaled from a 1280x720 reference with matchWidthOrHeight 0.5, so a
1280x720 screen is 1280x720 canvas units and a 1080x1920 phone is 720x1280 units. Everything
that must stay readable therefore sits in a centred column at most 720 units wide and is
anchored to the middle or to an edge, never placed in absolute pixels.

The player body of the level (made by the level's own generator) must follow the rule the
ground check sets: the check sphere sits 0.5 below the body origin with radius 0.4, so it
reaches 0.9 below the origin, and the player's own layer stays out of groundMask. The body's
y scale is the current height (standHeight 2 standing, crouchHeight 0.5 crouched) and the
collider scales with it, so size the collider in the body's local units: a box (or capsule)
0.8 high centred on the origin is 1.6 high standing and ends 0.8 below the origin, 0.2
below it crouched, both inside the reach. Put the camera child at eye height in the same
local units (0.35 is 0.7 above the origin standing).
"""

import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "Assets", "Scenes")

REFERENCE = [1280, 720]
COLUMN = 640  # widest element, fits the 720-unit portrait canvas with margins

DARK = [0.035, 0.03, 0.04, 1.0]
PANEL = [0.02, 0.015, 0.02, 0.94]
BUTTON = [0.32, 0.05, 0.07, 0.92]
BUTTON_EDGE = [0.85, 0.25, 0.25, 0.55]
TEXT = [0.93, 0.9, 0.86, 1.0]
SHADOW = [0.0, 0.0, 0.0, 0.85]
LINK_URL = "https://example.com/grell"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {
        "type": "RectTransform",
        "anchorMin": list(anchor_min),
        "anchorMax": list(anchor_max if anchor_max is not None else anchor_min),
        "pivot": list(pivot),
        "anchoredPosition": list(pos),
        "sizeDelta": list(size),
    }


def stretch():
    return rect((0, 0), (1, 1), size=(0, 0))


def text(value, size, color=TEXT, alignment="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment}


def localized(term):
    return {"type": "LocalizedText", "term": term}


def shadow():
    return {"type": "Outline", "effectColor": SHADOW, "effectDistance": [2, -2]}


def call(target, component, operation, argument=None):
    entry = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        entry["argument"] = argument
    return entry


def label(name, term, size, color=TEXT):
    """A localized caption that fills its parent."""
    return {"name": name, "components": [stretch(), text(term, size, color), localized(term), shadow()]}


def button(name, term, rect_component, on_click, active=True, font=40):
    return {
        "name": name,
        "active": active,
        "components": [
            rect_component,
            {"type": "Image", "color": BUTTON},
            {"type": "Outline", "effectColor": BUTTON_EDGE, "effectDistance": [2, -2]},
            {"type": "Button", "onClick": on_click},
        ],
        "children": [label("Label", term, font)],
    }


def camera(clear):
    return {
        "name": "Main Camera",
        "tag": "MainCamera",
        "position": [0, 1, -10],
        "components": [
            {"type": "Camera", "clearColor": clear, "fieldOfView": 60},
            {"type": "AudioListener"},
        ],
    }


def canvas(children):
    return {
        "name": "Canvas",
        "layer": 5,
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "sortingOrder": 0},
            {"type": "CanvasScaler", "referenceResolution": REFERENCE, "matchWidthOrHeight": 0.5},
        ],
        "children": children,
    }


def menu_scene():
    menu_calls = "/Menu"
    sound = "/Canvas/SoundButton"
    loading_panel = {
        "name": "PanelLoading",
        "active": False,
        "components": [stretch(), {"type": "Image", "color": PANEL}],
        "children": [
            {
                "name": "TextLoading",
                "components": [rect(size=(COLUMN, 90), pos=(0, 40)), text("Loading...", 48), localized("Loading..."), shadow()],
            },
            button("ButtonStart", "Start", rect(size=(360, 84), pos=(0, -80)),
                   [call(menu_calls, "PlayButton", "LoadLevel1")], active=False, font=44),
        ],
    }
    ui = [
        {"name": "Background", "components": [stretch(), {"type": "Image", "color": DARK, "raycastTarget": False}]},
        {
            # The title is painted into the picture; it stays 16:9 and on top in both orientations.
            "name": "Title",
            "components": [
                # 512x288 leaves room for both buttons on a 19.5:9 phone (652 units tall).
                rect((0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(512, 288)),
                {"type": "Image", "sprite": "Sprites/menu_background", "raycastTarget": False},
            ],
        },
        button("NewGameButton", "New Game", rect(pos=(0, -60), size=(400, 84)),
               [call(menu_calls, "PlayButton", "StartLoading")]),
        button("ContinueButton", "Continue", rect(pos=(0, -164), size=(400, 84)),
               [call(menu_calls, "PlayButton", "StartSaveLoading")]),
        button("SettingsButton", "Settings", rect(pos=(0, -268), size=(400, 84)),
               [call("/Settings", "SettingsScreen", "Open")]),
        {
            "name": "SoundButton",
            "components": [
                rect((1, 1), pivot=(1, 1), pos=(-24, -24), size=(96, 96)),
                {"type": "SafeArea"},
                {"type": "Image", "sprite": "Sprites/sound_on"},
                {"type": "Button", "onClick": [call(sound, "AudioControl", "ToggleSound")]},
                {
                    "type": "AudioControl",
                    "audioOn": "Sprites/sound_on",
                    "audioOff": "Sprites/sound_off",
                    "audioButton": sound,
                    "mixer": "Audio/GameMixer",
                    "mixerParameter": "MasterVolume",
                },
            ],
        },
        button("LinkButton", "", rect((0, 1), pivot=(0, 1), pos=(24, -24), size=(120, 96)),
               [call(sound, "AudioControl", "OpenURL", LINK_URL)], font=34),
        loading_panel,
    ]
    # The link button's label is an address, not a translated term.
    link_button = next(o for o in ui if o["name"] == "LinkButton")
    link_label = link_button["children"][0]
    link_label["components"] = [stretch(), text("www", 34), shadow()]
    # Corner buttons keep clear of a notch or rounded corners.
    link_button["components"].insert(1, {"type": "SafeArea"})
    return {
        "generatedBy": "tools/make_scenes_menu.py",
        "objects": [
            {
                "name": "Menu",
                "components": [
                    {"type": "LocalizeSetting"},
                    {
                        "type": "PlayButton",
                        "panelLoading": "/Canvas/PanelLoading",
                        "textLoading": "/Canvas/PanelLoading/TextLoading",
                        "buttonStart": "/Canvas/PanelLoading/ButtonStart",
                    },
                ],
            },
            camera(DARK),
            # The theme: a slow drone under a music-box line, looping, through the music group.
            {"name": "MenuMusic", "components": [
                {"type": "AudioSource", "clip": "Sounds/Music/menu_theme", "spatialBlend": 0, "loop": True,
                 "playOnAwake": True, "volume": 0.7, "outputAudioMixerGroup": "Audio/GameMixer/Music"}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            # The settings screen (drawn above the canvas when open) and what applies the settings.
            {"name": "Settings", "components": [{"type": "SettingsScreen", "mixer": "Audio/GameMixer"}]},
            canvas(ui),
            # The ad-mediation controller: it keeps its object across loads, so the level's ad
            # scheduler finds it there; a menu loaded again brings a second one that removes itself.
            {"name": "AdController", "components": [{"type": "AdController", "adSettings": "Ads/AdSettings"}]},
        ]
    }


START_STRIP = 124  # the bottom strip of the prologue that its start button (24 to 108) takes


def prologue_scene():
    slides = []
    captions = []
    for i in range(1, 5):
        # Slides are stacked, each the largest 16:9 rectangle the screen holds (letterboxed on
        # a 4:3 tablet, pillarboxed on a 19.5:9 phone, never cut): each one covers the last,
        # caption included, because the caption is a child of its slide. The start button
        # shows over the last slide: captions sit above its strip at the bottom, and their
        # box holds five lines at 30 units (the longest translation wraps into four).
        term = "Prologue %d" % i
        caption = {
            "name": "Caption",
            "components": [
                rect((0.5, 0), pivot=(0.5, 0), pos=(0, START_STRIP), size=(680, 170)),
                text(term, 30, [1.0, 1.0, 1.0, 0.0]),
                localized(term),
                shadow(),
            ],
        }
        slides.append({
            "name": "Slide%d" % i,
            "components": [
                rect(size=REFERENCE),
                {"type": "AspectRatioFitter", "aspectRatio": REFERENCE[0] / REFERENCE[1]},
                {"type": "Image", "sprite": "Prologue/slide_%d" % i, "color": [1, 1, 1, 0], "raycastTarget": False},
            ],
            "children": [caption],
        })
        captions.append("/Canvas/Slides/Slide%d/Caption" % i)
    ui = [
        {"name": "Background", "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": False}]},
        {"name": "Slides", "components": [stretch()], "children": slides},
        button("ButtonStart", "Start", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 24), size=(360, 84)),
               [call("/Prologue", "LoadLevel", "StartLevel")], active=False, font=44),
    ]
    return {
        "generatedBy": "tools/make_scenes_menu.py",
        "objects": [
            {
                "name": "Prologue",
                "components": [
                    {"type": "LocalizeSetting"},
                    {"type": "AudioSource", "spatialBlend": 0, "outputAudioMixerGroup": "Audio/GameMixer/Master"},
                    {
                        "type": "PrologueSystem",
                        "listPrologue": ["/Canvas/Slides/Slide%d" % i for i in range(1, 5)],
                        "listText": captions,
                        "buttonStart": "/Canvas/ButtonStart",
                        "prologueSounds": [
                            "Sounds/Prologue/prologue_1_wind",
                            "Sounds/Prologue/prologue_2_heartbeat",
                            "Sounds/Prologue/prologue_3_scream",
                            "Sounds/Prologue/prologue_4_knock",
                        ],
                    },
                    {"type": "LoadLevel"},
                ],
            },
            camera([0, 0, 0, 1]),
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            canvas(ui),
        ]
    }


def write(name, scene):
    path = os.path.join(SCENES, name + ".json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(scene, out, indent=1, ensure_ascii=False)
        out.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    os.makedirs(SCENES, exist_ok=True)
    write("Menu", menu_scene())
    write("Prologue", prologue_scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
