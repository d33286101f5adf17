#!/usr/bin/env python3
"""Renders the level from fixed places, offscreen, for the README and for looking at changes.

The game has no free camera, so each view is a copy of the level with the player moved there,
the start panel hidden and (where a view asks for it) a lamp switched off or the flashlight on.
The copies live in a temporary assets folder of links to the real one; nothing under Assets/ is
touched.

Run: python3 tools/shoot_views.py BUILD_DIR OUT_DIR [PREFIX]   (needs SDL's offscreen driver)
Writes OUT_DIR/PREFIX<view>.png for every view below and the menu; VIEWS=hall,menu (say) shoots
only those.
"""

import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Assets")

# name: (player position x, z; yaw degrees, 0 = north; camera pitch, + looks down; lamps off;
#        flashlight on)
VIEWS = {
    "hall": (0.0, 1.5, 0.0, 5.0, [], False),
    "bedroom_dark": (-3.0, 4.6, -105.0, 8.0, ["LampBedroom"], False),
    "bedroom_flashlight": (-3.0, 4.6, -105.0, 8.0, ["LampBedroom"], True),
    "bedroom_moonlight": (-3.2, 5.6, -158.0, 24.0, ["LampBedroom"], False),
    "kitchen": (6.9, 12.3, 52.0, 16.0, [], False),
    "study_skull": (-6.4, 11.0, -120.0, 22.0, [], True),
    "outdoors": (3.0, -9.0, -12.0, 2.0, [], False),
}


def find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == name:
            return find(o.get("children", []), rest) if rest else o
    raise KeyError(path)


def find_named(objects, name):
    for o in objects:
        if o["name"] == name:
            return o
        found = find_named(o.get("children", []), name)
        if found:
            return found
    return None


def variant(scene, view):
    x, z, yaw, pitch, lamps_off, flashlight = VIEWS[view]
    objects = scene["objects"]
    player = find(objects, "Player")
    player["position"][0], player["position"][2] = x, z
    player["rotation"] = [0, yaw, 0]
    find(objects, "Player/PlayerCamera")["rotation"] = [pitch, 0, 0]
    # The round shows the start panel when the level begins: hide the canvas it is drawn on.
    canvas = find_named(objects, "PanelCanvas")
    if canvas:
        canvas["active"] = False
    else:
        panel = find_named(objects, "StartPanel")
        panel["components"][1]["color"] = [0, 0, 0, 0]
        for child in panel.get("children", []):
            child["active"] = False
    for lamp in lamps_off:
        find(objects, f"House/Lamps/{lamp}/Bulb")["active"] = False
        shade = find(objects, f"House/Lamps/{lamp}/Shade")
        shade["components"][0]["materials"] = ["Materials/Porcelain"]
    if flashlight:
        find(objects, "Player/PlayerCamera/HandFlashlight")["active"] = True
    return scene


def linked_assets(tmp):
    """A folder that looks like Assets/ but whose Scenes/ can be rewritten."""
    assets = os.path.join(tmp, "Assets")
    os.makedirs(os.path.join(assets, "Scenes"))
    for entry in os.listdir(ROOT):
        if entry != "Scenes":
            os.symlink(os.path.abspath(os.path.join(ROOT, entry)), os.path.join(assets, entry))
    for entry in os.listdir(os.path.join(ROOT, "Scenes")):
        os.symlink(os.path.abspath(os.path.join(ROOT, "Scenes", entry)), os.path.join(assets, "Scenes", entry))
    return assets


def shoot(grell, assets, scene, out, frames):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    # Fresh saves and settings: the pictures must not follow this machine's own settings (reduce
    # flicker, for one, turns off the vignette and the grain). The stepped clock makes what moves
    # (the hall's hanging mobile, the grain) the same in every run, however fast it draws.
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([grell, "--assets", assets, "--data-dir", data, "--config-dir", os.path.join(data, "config"),
                        "--stepped-clock", "--scene", scene, "--frames", str(frames), "--screenshot", out],
                       env=env, check=True, stdout=subprocess.DEVNULL)
    print(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, out_dir = sys.argv[1], sys.argv[2]
    prefix = sys.argv[3] if len(sys.argv) > 3 else ""
    grell = os.path.join(build, "App", "grell")
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(ROOT, "Scenes", "Gane.json"), encoding="utf-8") as f:
        original = f.read()
    with tempfile.TemporaryDirectory() as tmp:
        assets = linked_assets(tmp)
        gane = os.path.join(assets, "Scenes", "Gane.json")
        only = os.environ.get("VIEWS", "").split(",") if os.environ.get("VIEWS") else list(VIEWS) + ["menu"]
        for view in [v for v in VIEWS if v in only]:
            os.remove(gane)
            with open(gane, "w", encoding="utf-8") as f:
                json.dump(variant(json.loads(original), view), f)
            shoot(grell, assets, "Gane", os.path.join(out_dir, f"{prefix}{view}.png"), 90)
        if "menu" in only:
            shoot(grell, assets, "Menu", os.path.join(out_dir, f"{prefix}menu.png"), 150)


if __name__ == "__main__":
    main()
