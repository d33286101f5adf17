#!/usr/bin/env python3
"""Writes the level scene Assets/Scenes/Gane.json, its materials and the outdoor terrain.

The house: a hall running north from the front door, two rooms on each side (living room and
kitchen to the east, bedroom and study to the west) through open doorways, a closet behind a
hinged door at the north end and a storage alcove behind a sliding door in the study. Floors
are tagged "wood" or "tile" for the footsteps; outside lies a painted terrain (grass
with dirt and mud, a gravel path).

Units: metres, +x east (right), +y up, +z north (forward). Floors are on the layer "Ground",
interactables on "Interactable", the player's body on "Ignore Raycast": the look ray starts at
the eyes just above the body, so looking down at something low would otherwise hit the body
first (the layer is also outside the ground mask).

The player's body: PlayerController scales the body's y to standHeight (2), and its ground
check is a sphere of radius 0.4 centred 0.5 below the body origin, so it reaches 0.9 below.
The capsule is therefore 0.8 high and centred 0.05 above the origin in local units, which at
scale y 2 is 1.6 high, centred 0.1 above the origin, its bottom 0.7 below it. The body origin
stands 0.72 above the floor. The camera sits at local y 0.475 (0.95 world, just above the
capsule top, so the look ray starts outside the body): eye height 1.67.

Run: python3 tools/make_scene_gane.py  (deterministic; writes only under Assets/).
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Assets")
RES = os.path.join(ROOT, "Resources")

WALL_H = 3.0
WALL_T = 0.2
DOOR_H = 2.2  # doorway height; a lintel closes the wall above it
WINDOW_SILL, WINDOW_TOP = 0.9, 2.1  # window openings in the outer walls
EYE_Y = 0.72  # body origin above the floor
ALCOVE_Z, ALCOVE_EAST = 13.0, -8.6  # the study's alcove: its south wall's z, its east wall's x
ALCOVE_DOORWAY = (-9.9, -8.7)  # x from, to in the south wall
ALCOVE_DOOR_W = 1.4  # the sliding door, a little wider than its doorway
ALCOVE_POCKET_END = -7.2  # the south wall runs on to here, behind the open door

# ---------------------------------------------------------------------------------------------
# Materials and terrain


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def textured(texture, color=(1, 1, 1), tiling=1.0):
    """A lit material box-mapped with one of tools/make_textures.sh's textures, `tiling`
    repeats per metre; `color` tints it."""
    # Hard texels from the nearest mipmap: the look of the pixelated scene, and a quarter of
    # the sampling work of trilinear filtering on a software renderer.
    return {"color": list(color) + [1], "mainTexture": "Textures/" + texture, "mainTextureFilter": "pointMipmapped",
            "floats": {"_BoxTiling": tiling}}


def decal(texture):
    # Drawn on a quad just off a wall; the clear part of the picture is cut away.
    return {"color": [1, 1, 1, 1], "mainTexture": "Textures/" + texture, "floats": {"_Cutoff": 0.5}}


MATERIALS = {
    # 256 texels of wallpaper every 2.9 m: the print repeats every 0.7 m, its dirt only every 2.9 m.
    "Wall": textured("wallpaper", (1.05, 1.0, 0.95), 0.35),
    "WallDark": textured("plaster", (0.35, 0.32, 0.3), 0.8),
    "Ceiling": textured("plaster", (0.42, 0.4, 0.37), 0.6),
    "FloorWood": textured("wood_floor", (1.0, 1.0, 1.0), 0.8),
    "FloorTile": textured("tiles", (0.9, 0.9, 0.88), 1.0),
    "Carpet": textured("carpet", (1.0, 1.0, 1.0), 0.9),
    "Wood": textured("wood", (1.0, 1.0, 1.0), 1.5),
    "WoodDark": textured("wood", (0.55, 0.5, 0.46), 1.5),
    "Door": textured("door", (1.0, 1.0, 1.0), 0.45),
    "Fabric": textured("fabric", (1.0, 1.0, 1.0), 2.0),
    "Metal": textured("metal", (0.7, 0.7, 0.72), 2.0),
    "Porcelain": textured("porcelain", (1.0, 1.0, 1.0), 2.0),
    "Brass": textured("metal", (1.0, 0.72, 0.32), 3.0),
    "Ink": {"color": [0.035, 0.03, 0.028, 1]},
    # Night through dark glass: near black with a faint cool sheen of the sky.
    "Glass": {"color": [0.04, 0.05, 0.07, 1], "emissionColor": [0.025, 0.035, 0.06, 1], "keywords": ["_EMISSION"]},
    # The floor where the moon falls through a window: the floor's own planks, brighter and cool.
    "MoonlitFloor": {**textured("wood_floor", (1.3, 1.6, 2.6), 0.8), "emissionColor": [0.02, 0.035, 0.075, 1],
                     "keywords": ["_EMISSION"]},
    "DecalStain": decal("decal_stain"),
    "DecalScratches": decal("decal_scratches"),
    "DecalHandprint": decal("decal_handprint"),
    "LampShade": {"color": [0.9, 0.8, 0.6, 1], "emissionColor": [1.0, 0.8, 0.5, 1], "keywords": ["_EMISSION"]},
    "EyeGlow": {"shader": "Unlit", "color": [1.0, 0.1, 0.05, 1], "emissionColor": [1.0, 0.1, 0.05, 1],
                "keywords": ["_EMISSION"]},
    "Pixelate": {"shader": "Pixelate", "floats": {"_PixelSize": 4}},
}


def write_materials():
    for name, fields in MATERIALS.items():
        write_json(os.path.join(RES, "Materials", name + ".json"), {"$type": "Material", **fields})


TERRAIN_RES = 33
TERRAIN_SIZE = [80.0, 4.0, 80.0]
TERRAIN_POS = [-40.0, -0.05, -50.0]
ALPHA = 32
GROUND_TILE = 8.0  # metres of ground one texture tile covers


def terrain_heights():
    """The height grid, row by row (z), as fractions of TERRAIN_SIZE[1]."""
    heights = []
    for z in range(TERRAIN_RES):
        for x in range(TERRAIN_RES):
            wx = TERRAIN_POS[0] + x / (TERRAIN_RES - 1) * TERRAIN_SIZE[0]
            wz = TERRAIN_POS[2] + z / (TERRAIN_RES - 1) * TERRAIN_SIZE[2]
            # Flat under the house, rolling hills further out.
            d = max(0.0, math.hypot(wx, wz - 8.0) - 18.0)
            h = min(1.0, d / 30.0) * (0.5 + 0.25 * math.sin(wx * 0.21) + 0.25 * math.cos(wz * 0.17))
            heights.append(round(h, 4))
    return heights


def ground_y(wx, wz, heights):
    """The yard's surface height at (wx, wz), between the grid's samples (bilinear; the drawn
    triangles differ from it by a few centimetres at most)."""
    step = (TERRAIN_SIZE[0] / (TERRAIN_RES - 1), TERRAIN_SIZE[2] / (TERRAIN_RES - 1))
    fx, fz = (wx - TERRAIN_POS[0]) / step[0], (wz - TERRAIN_POS[2]) / step[1]
    x0, z0 = min(int(fx), TERRAIN_RES - 2), min(int(fz), TERRAIN_RES - 2)
    tx, tz = fx - x0, fz - z0
    at = lambda x, z: heights[z * TERRAIN_RES + x]
    h = (at(x0, z0) * (1 - tx) + at(x0 + 1, z0) * tx) * (1 - tz) + (at(x0, z0 + 1) * (1 - tx) + at(x0 + 1, z0 + 1) * tx) * tz
    return TERRAIN_POS[1] + h * TERRAIN_SIZE[1]


def write_terrain():
    heights = terrain_heights()
    alphamaps = []
    for z in range(ALPHA):
        for x in range(ALPHA):
            wx = TERRAIN_POS[0] + (x + 0.5) / ALPHA * TERRAIN_SIZE[0]
            wz = TERRAIN_POS[2] + (z + 0.5) / ALPHA * TERRAIN_SIZE[2]
            # A gravel path leads south from the front door; grass elsewhere.
            gravel = 1.0 if abs(wx) < 2.0 and wz < 0.0 else 0.0
            alphamaps += [1.0 - gravel, gravel]
    write_json(os.path.join(RES, "Terrain", "Yard.json"), {
        "$type": "TerrainData",
        "heightmapResolution": TERRAIN_RES,
        "heights": heights,
        "size": TERRAIN_SIZE,
        "alphamapWidth": ALPHA,
        "alphamapHeight": ALPHA,
        # Sampled like the house's textures: the yard under the floors is shaded too, and
        # trilinear sampling there cost a tenth of the level's frame on a software renderer.
        "layers": [{"name": "grass", "color": [1.15, 1.2, 1.0, 1], "texture": "Textures/ground_grass",
                    "textureFilter": "pointMipmapped"},
                   {"name": "gravel", "color": [1.1, 1.1, 1.1, 1], "texture": "Textures/ground_gravel",
                    "textureFilter": "pointMipmapped"}],
        "alphamaps": alphamaps,
        # One tile of tools/make_textures.sh's ground every 8 m.
        "layerTiling": TERRAIN_SIZE[0] / GROUND_TILE,
    })


# ---------------------------------------------------------------------------------------------
# Scene helpers


def obj(name, position=(0, 0, 0), rotation=None, scale=None, components=(), children=(), tag=None, layer=None,
        active=True):
    o = {"name": name, "position": [round(v, 4) for v in position]}
    if rotation:
        o["rotation"] = list(rotation)
    if scale:
        o["scale"] = list(scale)
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def mesh(primitive, material, shadows=True):
    c = {"type": "MeshRenderer", "primitive": primitive, "materials": ["Materials/" + material]}
    if not shadows:
        c["castShadows"] = False
    return c


def box(name, center, size, material, tag=None, layer=None, collider=True):
    comps = [mesh("Box", material)]
    if collider:
        comps.append({"type": "BoxCollider"})
    return obj(name, center, scale=size, components=comps, tag=tag, layer=layer)


def sound(clip, spatial=1.0, max_distance=20.0, loop=False, play=False, volume=1.0, group="Effects"):
    """An audio source routed to one of the mixer's groups under Master ("Voices", "Effects",
    "Music", "Ambience"), whose volumes the settings set; Master, above them all, stays the
    sound switch's and the ad pause's. The ambience group ducks while the voices group plays
    (Audio/GameMixer.json)."""
    c = {"type": "AudioSource", "spatialBlend": spatial, "minDistance": 1.0, "maxDistance": max_distance,
         "outputAudioMixerGroup": "Audio/GameMixer/" + group}
    if clip:
        c["clip"] = clip
    if loop:
        c["loop"] = True
    if play:
        c["playOnAwake"] = True
    if volume != 1.0:
        c["volume"] = volume
    return c


def wall_x(name, x, z0, z1, gaps=(), windows=()):
    """A wall along z at x, with doorway gaps (z_from, z_to) and window openings (z_from, z_to)
    from WINDOW_SILL to WINDOW_TOP (the window itself is window())."""
    parts, start, i = [], z0, 0
    for g0, g1 in sorted(list(gaps) + list(windows)) + [(z1, z1)]:
        if g0 > start:
            parts.append(box(f"{name}_{i}", (x, WALL_H / 2, (start + g0) / 2), (WALL_T, WALL_H, g0 - start), "Wall"))
            i += 1
        start = g1
    for j, (g0, g1) in enumerate(sorted(gaps)):
        parts.append(box(f"{name}_Lintel{j}", (x, (DOOR_H + WALL_H) / 2, (g0 + g1) / 2),
                         (WALL_T, WALL_H - DOOR_H, g1 - g0), "Wall"))
    for j, (g0, g1) in enumerate(sorted(windows)):
        parts.append(box(f"{name}_Sill{j}", (x, WINDOW_SILL / 2, (g0 + g1) / 2), (WALL_T, WINDOW_SILL, g1 - g0), "Wall"))
        parts.append(box(f"{name}_Head{j}", (x, (WINDOW_TOP + WALL_H) / 2, (g0 + g1) / 2),
                         (WALL_T, WALL_H - WINDOW_TOP, g1 - g0), "Wall"))
    return merged_wall(name, (x, WALL_H / 2, (z0 + z1) / 2), parts) if windows else parts


def wall_z(name, z, x0, x1, gaps=(), windows=()):
    parts, start, i = [], x0, 0
    for g0, g1 in sorted(list(gaps) + list(windows)) + [(x1, x1)]:
        if g0 > start:
            parts.append(box(f"{name}_{i}", ((start + g0) / 2, WALL_H / 2, z), (g0 - start, WALL_H, WALL_T), "Wall"))
            i += 1
        start = g1
    for j, (g0, g1) in enumerate(sorted(gaps)):
        parts.append(box(f"{name}_Lintel{j}", ((g0 + g1) / 2, (DOOR_H + WALL_H) / 2, z),
                         (g1 - g0, WALL_H - DOOR_H, WALL_T), "Wall"))
    for j, (g0, g1) in enumerate(sorted(windows)):
        parts.append(box(f"{name}_Sill{j}", ((g0 + g1) / 2, WINDOW_SILL / 2, z), (g1 - g0, WINDOW_SILL, WALL_T), "Wall"))
        parts.append(box(f"{name}_Head{j}", ((g0 + g1) / 2, (WINDOW_TOP + WALL_H) / 2, z),
                         (g1 - g0, WALL_H - WINDOW_TOP, WALL_T), "Wall"))
    return merged_wall(name, ((x0 + x1) / 2, WALL_H / 2, z), parts) if windows else parts


def merged_wall(name, origin, parts):
    """A wall cut by windows as one mesh of its pieces (box() objects): a window splits a wall
    into four boxes, which would be four draw calls; the wallpaper also runs on unbroken."""
    boxes = [(p["name"], p["position"], p["scale"]) for p in parts]
    return [merged(name, origin, boxes, "Wall")]


def floor(name, x0, x1, z0, z1, surface):
    FLOORS[name] = (x0, x1, z0, z1)
    material = "FloorWood" if surface == "wood" else "FloorTile"
    return box(name, ((x0 + x1) / 2, -0.05, (z0 + z1) / 2), (x1 - x0, 0.1, z1 - z0), material, tag=surface,
               layer="Ground")


def table(name, x, z, w=1.4, d=0.8, h=0.75):
    top = box("Top", (0, h, 0), (w, 0.06, d), "Wood")
    legs = [box(f"Leg{i}", (sx * (w / 2 - 0.06), h / 2, sz * (d / 2 - 0.06)), (0.06, h, 0.06), "WoodDark",
                collider=False) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    # One collider for the whole table blocks the view beneath and across it.
    return obj(name, (x, 0, z), components=[{"type": "BoxCollider", "center": [0, h / 2, 0], "size": [w, h, d]},
                                            FURNITURE],
               children=[top] + legs)


def pixelate():
    """The level's pixelation pass, on every game camera of the level."""
    return {"type": "PixelizeEffect", "pixelizeMaterial": "Materials/Pixelate", "pixelSize": 4}


# What the ear hears through a collider (AudioOccluder): walls need none, they are the default.
FURNITURE = {"type": "AudioOccluder", "material": "Furniture"}
DOOR_LEAF = {"type": "AudioOccluder", "material": "Door"}
GLASS = {"type": "AudioOccluder", "material": "Glass"}


def wardrobe(name, x, z, yaw=0):
    return obj(name, (x, 1.0, z), rotation=[0, yaw, 0], scale=[1.2, 2.0, 0.6],
               components=[mesh("Box", "WoodDark"), {"type": "BoxCollider"}, FURNITURE])


def lamp(name, x, z, room_path):
    path = f"{room_path}/{name}"
    return obj(name, (x, 0, z), layer="Interactable", components=[
        {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5]},
        sound("Sounds/Props/light_switch", max_distance=12),
        {"type": "LightSwitcher", "light": f"{path}/Bulb", "emissionObject": f"{path}/Shade", "materialIndex": 0,
         "emissionColor": [1.0, 0.8, 0.5, 1.0]},
        FURNITURE,
    ], children=[
        obj("Pole", (0, 0.8, 0), scale=[0.05, 0.8, 0.05], components=[mesh("Cylinder", "Metal")]),
        obj("Shade", (0, 1.65, 0), scale=[0.45, 0.15, 0.45], components=[mesh("Cylinder", "LampShade", False)]),
        obj("Bulb", (0, 1.55, 0), components=[{"type": "Light", "lightType": "Point", "color": [1.0, 0.78, 0.5, 1],
                                               "intensity": 1.6, "range": 7}]),
    ])


def part(name, shape, material, offset, dims, axis="y"):
    """A drawn part from a primitive, placed by its centre `offset` and its drawn extents.

    Boxes and spheres take dims (x, y, z); cylinders and capsules (2 high as primitives) take
    (diameter, length) and lie along `axis`. Returns the object and its box (min, max)."""
    rotation = None
    if shape in ("Cylinder", "Capsule"):
        d, length = dims
        scale = [d, length / 2, d]
        extent = {"y": (d, length, d), "x": (length, d, d), "z": (d, d, length)}[axis]
        rotation = {"y": None, "x": [0, 0, 90], "z": [90, 0, 0]}[axis]
    else:
        scale = list(dims)
        extent = tuple(dims)
    lo = tuple(o - e / 2 for o, e in zip(offset, extent))
    hi = tuple(o + e / 2 for o, e in zip(offset, extent))
    return obj(name, offset, rotation=rotation, scale=[round(v, 4) for v in scale],
               components=[mesh(shape, material, False)]), lo, hi


def voice(name, position, shape, material, size, details=()):
    """A voice object: tag "soundgrell", 3D voice source, glowing eyes that appear at 25 s.

    The round shows the object's children at 25 s and hides them after a correct answer, so
    the children are the hint alone; the object draws its own body and keeps its collider,
    scaled to its size. The hint undoes that scale, so the eyes keep their size.

    `details` (part() arguments, offsets from the body's centre) make it look like what it is.
    They cannot be children, so they are drawn by a sibling "<name>Dressing" at the same place
    (the voice object never moves), and the voice's collider is widened to their joint box so
    that it still covers everything drawn. Returns (voice object, dressing).
    """
    sx, sy, sz = size
    # Cylinders and capsules are 2 high as primitives, so they are drawn 2 x size high: the
    # collider covers what is drawn.
    tall = 2.0 if shape in ("Capsule", "Cylinder") else 1.0
    ly = sy
    lo, hi = [-sx / 2, -sy * tall / 2, -sz / 2], [sx / 2, sy * tall / 2, sz / 2]
    parts = []
    for d in details:
        o, plo, phi = part(*d)
        parts.append(o)
        lo = [min(a, b) for a, b in zip(lo, plo)]
        hi = [max(a, b) for a, b in zip(hi, phi)]
    scale = (sx, ly, sz)
    centre = [round((a + b) / 2 / k, 4) for a, b, k in zip(lo, hi, scale)]
    extent = [round((b - a) / k, 4) for a, b, k in zip(lo, hi, scale)]
    eyes = obj("Eyes", (0, (sy * 0.5 + 0.12) / ly, 0), scale=[round(1 / sx, 4), round(1 / ly, 4), round(1 / sz, 4)],
               active=False, children=[
        obj("EyeL", (-0.07, 0, 0), scale=[0.05, 0.05, 0.05], components=[mesh("Sphere", "EyeGlow", False)]),
        obj("EyeR", (0.07, 0, 0), scale=[0.05, 0.05, 0.05], components=[mesh("Sphere", "EyeGlow", False)]),
        obj("Glow", (0, 0, 0.1), components=[{"type": "Light", "color": [1, 0.1, 0.05, 1], "intensity": 0.8,
                                              "range": 2.5}]),
    ])
    collider = {"type": "BoxCollider", "size": extent}
    if any(abs(c) > 1e-6 for c in centre):
        collider["center"] = centre
    voice_object = obj(name, position, scale=[sx, ly, sz], tag="soundgrell", layer="Interactable", components=[
        mesh(shape, material),
        collider,
        sound("Sounds/Voices/voice_default", max_distance=25, group="Voices"),
        {"type": "OutlineHighlight", "outlineColor": [0.8, 0.1, 0.1, 1], "outlineWidth": 2},
        FURNITURE,
    ], children=[eyes])
    return voice_object, obj(name + "Dressing", position, children=parts)


def door_hinged(name, hinge, width, yaw, open_angle):
    leaf_center = [width / 2, 1.1, 0]
    return obj(name, hinge, rotation=[0, yaw, 0], layer="Interactable", components=[
        {"type": "BoxCollider", "center": leaf_center, "size": [width, 2.2, 0.08]},
        sound("Sounds/Props/door_open", max_distance=15),
        {"type": "Door", "DoorOpenAngle": open_angle, "smooth": 1.0, "openDoor": "Sounds/Props/door_open",
         "closeDoor": "Sounds/Props/door_close"},
        DOOR_LEAF,
    ], children=[obj("Leaf", leaf_center, scale=[width, 2.2, 0.06], components=[mesh("Box", "Door")])])


def door_sliding(name, position, yaw, width):
    # Slides along its forward axis: turned so that forward runs along the wall.
    return obj(name, position, rotation=[0, yaw, 0], layer="Interactable", components=[
        {"type": "BoxCollider", "center": [0, 1.1, 0], "size": [0.08, 2.2, width]},
        sound("Sounds/Props/door_open", max_distance=15),
        {"type": "Door", "isPutForward": True, "slideDistance": width * 0.9, "slideSpeed": 2.0,
         "openDoor": "Sounds/Props/door_open", "closeDoor": "Sounds/Props/door_close"},
        DOOR_LEAF,
    ], children=[obj("Panel", (0, 1.1, 0), scale=[0.06, 2.2, width], components=[mesh("Box", "Door")])])


# ---------------------------------------------------------------------------------------------
# The yard's fence

# The yard ends at a wooden fence well inside the terrain (x0, x1, z0, z1): without it the
# player walks out of the front door into the dark and off the terrain's edge, and falls for
# ever. It stands where the ground is still nearly flat, beyond the outdoor view's camera.
FENCE = (-16.0, 16.0, -14.0, 26.0)
FENCE_POST_GAP = 2.5  # at most, metres between posts
FENCE_H = 1.2  # top of the posts above the ground
FENCE_SINK = 0.15  # posts reach this far into the ground, over the drawn triangles' small error
FENCE_RAILS = (0.45, 0.95)  # rails' centres above the ground
FENCE_T = 0.12  # posts' width and depth; rails are thinner


def fence():
    """The fence as one drawn mesh (posts and two rails per span, following the ground) and one
    collider per side, a box around all that the side draws: the rails leave no gap to pass
    and the player cannot jump (the scene's PlayerController has canJump off)."""
    heights = terrain_heights()
    x0, x1, z0, z1 = FENCE
    sides = [("South", (x0, z0), (x1, z0)), ("East", (x1, z0), (x1, z1)),
             ("North", (x1, z1), (x0, z1)), ("West", (x0, z1), (x0, z0))]
    boxes, colliders = [], []
    for side, (ax, az), (bx, bz) in sides:
        length = math.hypot(bx - ax, bz - az)
        spans = math.ceil(length / FENCE_POST_GAP)
        along_x = az == bz
        posts = [(ax + (bx - ax) * i / spans, az + (bz - az) * i / spans) for i in range(spans + 1)]
        grounds = [ground_y(px, pz, heights) for px, pz in posts]
        for i, ((px, pz), g) in enumerate(zip(posts, grounds)):
            if i < spans:  # a side's last post is the next side's first
                boxes.append((f"{side}Post{i}", (px, g + (FENCE_H - FENCE_SINK) / 2, pz),
                              (FENCE_T, FENCE_H + FENCE_SINK, FENCE_T)))
        span = length / spans
        for i in range(spans):
            (px, pz), (qx, qz) = posts[i], posts[i + 1]
            g = (grounds[i] + grounds[i + 1]) / 2
            for k, up in enumerate(FENCE_RAILS):
                size = (span, 0.1, 0.05) if along_x else (0.05, 0.1, span)
                boxes.append((f"{side}Rail{i}_{k}", ((px + qx) / 2, g + up, (pz + qz) / 2), size))
        bottom, top = min(grounds) - FENCE_SINK, max(grounds) + FENCE_H
        thick = FENCE_T
        size = (length + thick, top - bottom, thick) if along_x else (thick, top - bottom, length + thick)
        colliders.append(obj(f"Fence{side}", ((ax + bx) / 2, (bottom + top) / 2, (az + bz) / 2),
                             scale=[round(v, 4) for v in size], components=[{"type": "BoxCollider"}]))
    origin = (0.0, 0.0, 0.0)
    path = os.path.join(RES, "Meshes", "YardFence.obj")
    local = [(tuple(round(c, 4) for c in centre), tuple(round(v, 4) for v in size)) for _, centre, size in boxes]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(["# YardFence, written by tools/make_scene_gane.py"] + box_mesh_lines(local)) + "\n")
    return obj("YardFence", origin, components=[{"type": "MeshRenderer", "mesh": "Meshes/YardFence",
                                                 "materials": ["Materials/WoodDark"]}], children=colliders)


# ---------------------------------------------------------------------------------------------
# Windows and moonlight

# Outer-wall windows: (name, wall "x" or "z", the wall's coordinate, centre along the wall,
# width, room floor that the moonlight falls on or None). The openings are cut by the walls.
WINDOWS = [
    ("LivingSouth", "z", 0.0, 3.6, 1.0, "FloorLiving"),
    ("BedroomSouth", "z", 0.0, -5.0, 1.2, "FloorBedroom"),
    ("BedroomWest", "x", -10.0, 3.0, 1.2, "FloorBedroom"),
    ("StudyWest", "x", -10.0, 10.2, 1.2, "FloorStudy"),
]
FRAME_W, FRAME_D = 0.07, WALL_T + 0.04  # the frame stands 2 cm proud of the wall on each side
MUNTIN_W, MUNTIN_D = 0.04, 0.05
PANE_D = 0.02
# The moon's light travels along the Moon object's forward (pitch 42 down, yaw 35): from the
# south-west, so the south and west windows let it in.
MOON_ROTATION = (42, 35, 0)
_p, _y = math.radians(MOON_ROTATION[0]), math.radians(MOON_ROTATION[1])
MOON_DIR = (math.sin(_y) * math.cos(_p), -math.sin(_p), math.cos(_y) * math.cos(_p))
FLOORS = {}  # floor name: (x0, x1, z0, z1), filled by floor()
MOONLIGHT_Y = 0.004  # the lit patches lie just above the floor's top


def window_openings(axis, coordinate):
    return [(c - w / 2, c + w / 2) for _, a, k, c, w, _ in WINDOWS if a == axis and k == coordinate]


def box_mesh_lines(boxes):
    """OBJ lines drawing boxes (centre, size) as one mesh: six outward faces each."""
    lines, count = [], 0
    for (cx, cy, cz), (sx, sy, sz) in boxes:
        for axis in range(3):
            for sign in (-1, 1):
                n = [0, 0, 0]
                n[axis] = sign
                u, v = [(1, 2), (2, 0), (0, 1)][axis]  # the face's two in-plane axes, u x v = +axis
                corners = []
                for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    p = [cx, cy, cz]
                    half = (sx / 2, sy / 2, sz / 2)
                    p[axis] += sign * half[axis]
                    p[u] += du * half[u]
                    p[v] += dv * half[v]
                    corners.append(p)
                if sign < 0:
                    corners.reverse()  # counter-clockwise seen from outside
                lines.append("n " + " ".join(str(c) for c in n))
                normal = len([l for l in lines if l.startswith("n ")])
                for p in corners:
                    lines.append("v " + " ".join(f"{c:.4f}" for c in p))
                lines.append("f " + " ".join(f"{count + k}//{normal}" for k in range(1, 5)))
                count += 4
    return lines


def merged(name, origin, boxes, material, collider_components=()):
    """Boxes (part name, world centre, size) drawn as one mesh, a single draw call, written to
    Assets/Resources/Meshes/<name>.obj around `origin`; each box stays solid as a child that
    holds its collider (plus `collider_components`) and draws nothing."""
    path = os.path.join(RES, "Meshes", name + ".obj")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    local = [(tuple(c - o for c, o in zip(centre, origin)), size) for _, centre, size in boxes]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([f"# {name}, written by tools/make_scene_gane.py"] + box_mesh_lines(local)) + "\n")
    return obj(name, origin, components=[{"type": "MeshRenderer", "mesh": "Meshes/" + name,
                                          "materials": ["Materials/" + material]}],
               children=[obj(part_name, c, scale=[round(v, 4) for v in size],
                             components=[{"type": "BoxCollider"}, *collider_components])
                         for (part_name, _, size), (c, _) in zip(boxes, local)])


def window_parts(name, axis, coordinate, centre, width):
    """A window's frame and muntins, and its pane, as (part name, world centre, size) boxes."""
    height = WINDOW_TOP - WINDOW_SILL
    mid = (WINDOW_SILL + WINDOW_TOP) / 2
    inner_h, inner_w = height - 2 * FRAME_W, width - 2 * FRAME_W

    def place(a, y, along, up, across):  # from the window's axes (along the wall, up, through)
        if axis == "x":
            return (coordinate, mid + y, centre + a), (across, up, along)
        return (centre + a, mid + y, coordinate), (along, up, across)

    frame = [(f"{name}{part}", *place(a, y, along, up, across)) for part, a, y, along, up, across in [
        ("Top", 0, height / 2 - FRAME_W / 2, width, FRAME_W, FRAME_D),
        ("Bottom", 0, -height / 2 + FRAME_W / 2, width, FRAME_W, FRAME_D),
        ("Left", -width / 2 + FRAME_W / 2, 0, FRAME_W, inner_h, FRAME_D),
        ("Right", width / 2 - FRAME_W / 2, 0, FRAME_W, inner_h, FRAME_D),
        ("MuntinUpright", 0, 0, MUNTIN_W, inner_h, MUNTIN_D),
        ("MuntinRail", 0, 0, inner_w, MUNTIN_W, MUNTIN_D),
    ]]
    pane = (f"Pane{name}", *place(0, 0, inner_w, inner_h, PANE_D))
    return frame, pane


def windows():
    """Every window in the outer walls: the wooden frames with their muntins as one mesh, the
    dark panes of glass as another (two draw calls for all of them); each pane's collider tells
    the ear it is glass."""
    frames, panes = [], []
    for n, a, k, c, w, _ in WINDOWS:
        frame, pane = window_parts(n, a, k, c, w)
        frames += frame
        panes.append(pane)
    origin = (0, (WINDOW_SILL + WINDOW_TOP) / 2, 8)
    return [merged("WindowFrames", origin, frames, "Wood"), merged("WindowPanes", origin, panes, "Glass", [GLASS])]


def moonlight_quads(axis, coordinate, centre, width):
    """The four panes of a window projected along the moon's light onto the floor: each a list
    of (x, z) corners. Empty when the moon is on the other side of the wall."""
    inward = {("z", 0.0): (0, 1), ("x", -10.0): (1, 0), ("x", 10.0): (-1, 0), ("z", 16.0): (0, -1)}[(axis, coordinate)]
    if MOON_DIR[0] * inward[0] + MOON_DIR[2] * inward[1] <= 0:
        return []
    half_w = width / 2 - FRAME_W
    spans_along = [(-half_w, -MUNTIN_W / 2), (MUNTIN_W / 2, half_w)]
    mid = (WINDOW_SILL + WINDOW_TOP) / 2
    half_h = (WINDOW_TOP - WINDOW_SILL) / 2 - FRAME_W
    spans_up = [(mid - half_h, mid - MUNTIN_W / 2), (mid + MUNTIN_W / 2, mid + half_h)]
    quads = []
    for a0, a1 in spans_along:
        for y0, y1 in spans_up:
            corners = []
            for a, y in [(a0, y0), (a1, y0), (a1, y1), (a0, y1)]:
                px, pz = (coordinate, centre + a) if axis == "x" else (centre + a, coordinate)
                t = (y - MOONLIGHT_Y) / -MOON_DIR[1]
                corners.append((px + t * MOON_DIR[0], pz + t * MOON_DIR[2]))
            quads.append(corners)
    return quads


def write_moonlight_meshes():
    """One mesh per moonlit floor, its vertices relative to the floor's centre: drawn at that
    centre it is box-mapped in the floor's own texture phase, so the planks run on unbroken
    into the moonlight. Returns the scene objects that draw them."""
    by_floor = {}
    for _, axis, coordinate, centre, width, floor_name in WINDOWS:
        if floor_name:
            by_floor.setdefault(floor_name, []).extend(moonlight_quads(axis, coordinate, centre, width))
    objects = []
    for floor_name, quads in sorted(by_floor.items()):
        if not quads:
            continue
        x0, x1, z0, z1 = FLOORS[floor_name]
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        lines = [f"# Moonlight through the windows onto {floor_name}, written by tools/make_scene_gane.py",
                 "n 0 1 0"]
        faces, vertices = [], 0
        for q in quads:
            for x, z in q:
                assert x0 < x < x1 and z0 < z < z1, f"moonlight falls off {floor_name}: {x:.2f}, {z:.2f}"
            # Counter-clockwise seen from above, so the face looks up.
            (ax, az), (bx, bz), (qx, qz) = q[0], q[1], q[2]
            up = (bz - az) * (qx - ax) - (bx - ax) * (qz - az)
            ordered = q if up > 0 else list(reversed(q))
            for x, z in ordered:
                lines.append(f"v {x - cx:.4f} 0 {z - cz:.4f}")
            faces.append("f " + " ".join(f"{vertices + k}//1" for k in range(1, 5)))
            vertices += 4
        name = "Moonlight" + floor_name[len("Floor"):]
        path = os.path.join(RES, "Meshes", name + ".obj")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines + faces) + "\n")
        objects.append(obj(name, (cx, MOONLIGHT_Y, cz), components=[
            {"type": "MeshRenderer", "mesh": "Meshes/" + name, "materials": ["Materials/MoonlitFloor"],
             "castShadows": False}]))
    return objects


# ---------------------------------------------------------------------------------------------
# UI


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


SAFE = {"type": "SafeArea"}


def ui(name, r, components=(), children=(), active=True):
    return obj(name, components=[r] + list(components), children=children, active=active)


def text(value, size=40, color=(0.92, 0.9, 0.86, 1), align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": align}


def localized(term):
    return {"type": "LocalizedText", "term": term}


def image(sprite=None, color=(1, 1, 1, 1), raycast=True):
    c = {"type": "Image", "color": list(color)}
    if sprite:
        c["sprite"] = "Sprites/" + sprite
    if not raycast:
        c["raycastTarget"] = False
    return c


def button(name, r, label_term, calls, color=(0.16, 0.12, 0.12, 0.95)):
    return ui(name, r, [image(color=color), {"type": "Outline", "effectColor": [0.6, 0.1, 0.1, 1],
                                             "effectDistance": [2, -2]},
                        {"type": "Button", "onClick": calls}],
              [ui("Label", rect((0, 0), (1, 1)), [text("", 44), localized(label_term)])])


def call(target, component, operation, argument=None):
    c = {"target": target, "operation": operation}
    if component:
        c["component"] = component
    if argument is not None:
        c["argument"] = argument
    return c


def canvas():
    full = rect((0, 0), (1, 1))
    start_panel = ui("StartPanel", full, [image(color=(0, 0, 0, 0.85))], [
        ui("Text", rect((0.1, 0.45), (0.9, 0.85)), [text("", 46), localized("Start Panel Text")]),
        button("StartButton", rect((0.5, 0.25), (0.5, 0.25), size=(420, 110)), "Start",
               [call("/GameManager", "GameManager", "StartGame")]),
    ])

    # The panels are opaque: the round's prompt keeps its last text under them (the player is
    # gone on a win, the look ray runs on behind the pause menu), and nothing of it may show.
    def end_panel(name, title, body, tint):
        return ui(name, full, [image(color=tint)], [
            ui("Title", rect((0.1, 0.62), (0.9, 0.85)), [text("", 90, (0.9, 0.15, 0.1, 1)), localized(title)]),
            ui("Text", rect((0.1, 0.42), (0.9, 0.62)), [text("", 44), localized(body)]),
            button("RestartButton", rect((0.35, 0.22), (0.35, 0.22), size=(420, 110)), "Restart",
                   [call("/LevelLoader", "LoadLevel", "Restart")]),
            button("MenuButton", rect((0.65, 0.22), (0.65, 0.22), size=(420, 110)), "Menu",
                   [call("/LevelLoader", "LoadLevel", "ExitGame")]),
        ], active=False)

    # Each hint names the keys of its actions once the player rebinds them (ControlHint);
    # Escape pauses whatever Pause is bound to, so its hint stays as it is.
    hint_actions = [("WASD - move", ["MoveForward", "MoveLeft", "MoveBack", "MoveRight"]),
                    ("E - interact", ["Interact"]), ("F - flashlight", ["Flashlight"]), ("Shift - run", ["Run"]),
                    ("C - crouch", ["Crouch"]), ("Esc - pause", [])]
    hints = [ui(f"Hint{i}", rect((0, 1), (0, 1), (20, -20 - 40 * i), (520, 40), (0, 1)),
                [text("", 30, (0.85, 0.85, 0.8, 0.8), "MiddleLeft"), localized(term)] +
                ([{"type": "ControlHint", "actions": acts}] if acts else []))
             for i, (term, acts) in enumerate(hint_actions)]

    # SafeArea: the controls keep clear of a notch or rounded corners; backgrounds still fill.
    mobile = ui("MobileControls", full, [SAFE], [
        ui("Joystick", rect((0, 0), (0, 0), (260, 260), (320, 320)),
           [image("joystick_background", (1, 1, 1, 0.6)), {"type": "Joystick", "joystick": "/Canvas/MobileControls/Joystick",
                                                         "handle": "/Canvas/MobileControls/Joystick/Knob"}],
           [ui("Knob", rect((0.5, 0.5), (0.5, 0.5), size=(140, 140)), [image("joystick_knob", raycast=False)])]),
        ui("RunField", rect((0, 0), (0, 0), (260, 560), (200, 200)),
           [image("run_zone", (1, 1, 1, 0.6)), {"type": "Outline", "effectColor": [1, 1, 1, 0.8],
                                                "effectDistance": [3, -3]}, {"type": "RunField"}]),
        ui("UseButton", rect((1, 0), (1, 0), (-220, 260), (180, 180)),
           [image("use_button", (1, 1, 1, 0.85)), {"type": "Button"}], active=False),
        ui("FlashlightButton", rect((1, 0), (1, 0), (-420, 200), (150, 150)),
           [image("flashlight_button", (1, 1, 1, 0.85)), {"type": "Button"}], active=False),
    ])

    pause_menu = ui("PauseMenu", full, [image(color=(0.01, 0.01, 0.01, 1))], [
        ui("Title", rect((0.1, 0.65), (0.9, 0.85)), [text("", 80), localized("Paused")]),
        button("ResumeButton", rect((0.5, 0.5), (0.5, 0.5), size=(420, 110)), "Resume",
               [call("/GameManager", "PauseGame", "PauseGameControl")]),
        button("SettingsButton", rect((0.5, 0.36), (0.5, 0.36), size=(420, 110)), "Settings",
               [call("/Settings", "SettingsScreen", "Open")]),
        button("MenuButton", rect((0.5, 0.22), (0.5, 0.22), size=(420, 110)), "Menu",
               [call("/LevelLoader", "LoadLevel", "ExitGame")]),
    ], active=False)

    hud = obj("Canvas", components=[rect((0, 0), (0, 0)), {"type": "Canvas", "sortingOrder": 0},
                                     # At least half a dp per unit: the 110-unit pause button stays
                                     # above 48 dp on a 6-inch 19.5:9 phone.
                                     {"type": "CanvasScaler", "referenceResolution": [1920, 1080],
                                      "matchWidthOrHeight": 0.5, "minDpPerUnit": 0.5}], children=[
        ui("Crosshair", rect((0.5, 0.5), (0.5, 0.5), size=(16, 16)), [image("crosshair_dot", (1, 1, 1, 0.7), False)]),
        ui("InteractText", rect((0.5, 0.5), (0.5, 0.5), (0, -80), (800, 60)), [text("", 40)]),
        ui("Timer", rect((0.5, 1), (0.5, 1), (40, -60), (220, 80)), [text("01:00", 56, (0.95, 0.9, 0.8, 1)), SAFE],
           active=False),
        ui("TimerClock", rect((0.5, 1), (0.5, 1), (-110, -60), (72, 72)), [image("timer_clock", raycast=False), SAFE],
           active=False),
        ui("ErrorCount", rect((1, 1), (1, 1), (-90, -60), (160, 80)), [text("0/3", 52, (0.95, 0.3, 0.25, 1)), SAFE]),
        # Correct answers out of five, beside the wrong-answer count; shown by the "Show
        # progress" setting only.
        ui("ProgressCount", rect((1, 1), (1, 1), (-380, -60), (400, 80)),
           [text("", 44, (0.85, 0.85, 0.8, 1), "MiddleRight"), SAFE], active=False),
        ui("ErrorCross", rect((0.5, 0.5), (0.5, 0.5), size=(220, 220)),
           [image("error_cross", (0.9, 0.1, 0.1, 0.9), False)], active=False),
        ui("PauseButton", rect((1, 1), (1, 1), (-90, -160), (110, 110)),
           [image("pause_button", (1, 1, 1, 0.8)), {"type": "Button", "onClick": [
               call("/GameManager", "PauseGame", "PauseGameControl")]}, SAFE]),
        ui("PcPanel", rect((0, 1), (0, 1), (0, 0), (560, 300), (0, 1)), [SAFE], hints),
        ui("PassTab", rect((0, 0), (0, 0), (20, 20), (520, 40), (0, 0)),
           [text("", 30, (0.85, 0.85, 0.8, 0.8), "MiddleLeft"), localized("Tab - ad"), SAFE]),
        mobile,
    ])

    # The panels draw on a canvas of their own, so they stay above all of the HUD, whatever is
    # added to it later.
    panels = obj("PanelCanvas", components=[rect((0, 0), (0, 0)), {"type": "Canvas", "sortingOrder": 10},
                                            # The same density floor as the HUD: its buttons are touch targets too.
                                            {"type": "CanvasScaler", "referenceResolution": [1920, 1080],
                                             "matchWidthOrHeight": 0.5, "minDpPerUnit": 0.5}], children=[
        start_panel,
        end_panel("WinPanel", "Win Title", "Win Text", (0.02, 0.05, 0.03, 1)),
        end_panel("LosePanel", "Lose Title", "Lose Text", (0.08, 0.0, 0.0, 1)),
        pause_menu,
    ])
    return hud, panels


# ---------------------------------------------------------------------------------------------
# The house


def house():
    parts = [
        floor("FloorHall", -2, 2, 0, 16, "wood"),
        floor("FloorLiving", 2, 10, 0, 8, "wood"),
        floor("FloorKitchen", 2, 10, 8, 16, "tile"),
        floor("FloorBedroom", -10, -2, 0, 8, "wood"),
        floor("FloorStudy", -10, -2, 8, 16, "wood"),
        floor("FloorCloset", -2, 2, 16, 19, "wood"),
        box("Ceiling", (0, WALL_H + 0.05, 9.5), (20.4, 0.1, 19.4), "Ceiling"),
        # A worn runner down the hall, drawn only: the floor beneath keeps the footsteps.
        box("HallRunner", (0, 0.006, 8.0), (1.3, 0.012, 14.0), "Carpet", collider=False),
    ]
    parts += wall_z("WallSouth", 0, -10, 10, gaps=[(-1, 1)], windows=window_openings("z", 0.0))
    parts += wall_z("WallNorth", 16, -10, 10, gaps=[(-1, 1)], windows=window_openings("z", 16.0))
    parts += wall_z("WallCloset", 19, -2, 2)
    parts += wall_x("WallClosetW", -2, 16, 19) + wall_x("WallClosetE", 2, 16, 19)
    parts += wall_x("WallEast", 10, 0, 16, windows=window_openings("x", 10.0))
    parts += wall_x("WallWest", -10, 0, 16, windows=window_openings("x", -10.0))
    parts += wall_x("WallHallE", 2, 0, 16, gaps=[(3, 5), (11, 13)])
    parts += wall_x("WallHallW", -2, 0, 16, gaps=[(3, 5), (11, 13)])
    parts += wall_z("WallMidE", 8, 2, 10) + wall_z("WallMidW", 8, -10, -2)
    # The study's storage alcove in its north-west corner, behind a sliding door: a doorway in
    # the alcove's south wall, which runs on into the study as the pocket the door slides along
    # when it opens; the east wall closes the alcove up to the north wall.
    parts += wall_z("WallAlcoveS", ALCOVE_Z, -10, ALCOVE_POCKET_END, gaps=[ALCOVE_DOORWAY])
    parts += wall_x("WallAlcoveE", ALCOVE_EAST, ALCOVE_Z, 16.0)

    furniture = [
        table("LivingTable", 8.0, 4.0),
        obj("Sofa", (6.0, 0.4, 1.2), scale=[2.4, 0.8, 0.9], components=[mesh("Box", "Fabric"), {"type": "BoxCollider"},
                                                                        FURNITURE]),
        wardrobe("LivingCabinet", 9.5, 7.0, 90),
        table("KitchenCounter", 8.8, 14.0, 2.0, 0.7, 0.9),
        obj("Fridge", (9.4, 0.95, 9.0), scale=[0.8, 1.9, 0.7], components=[mesh("Box", "Porcelain"), {"type": "BoxCollider"},
                                                                           FURNITURE]),
        table("KitchenTable", 5.5, 10.2, 1.2, 1.2),
        obj("Bed", (-8.0, 0.3, 5.5), scale=[1.6, 0.6, 2.2], components=[mesh("Box", "Fabric"), {"type": "BoxCollider"},
                                                                        FURNITURE]),
        wardrobe("BedroomWardrobe", -9.5, 1.4, 90),
        table("Nightstand", -8.0, 1.6, 0.6, 0.5, 0.55),
        table("Desk", -8.0, 10.0, 1.6, 0.8),
        obj("Bookcase", (-6.0, 1.0, 15.6), scale=[2.0, 2.0, 0.4], components=[mesh("Box", "WoodDark"), {"type": "BoxCollider"},
                                                                           FURNITURE]),
        table("HallTable", 1.55, 7.0, 0.6, 0.6, 0.8),
    ]

    lamps = [lamp(n, x, z, "/House/Lamps") for n, x, z in [
        ("LampLiving", 9.3, 0.7), ("LampKitchen", 2.7, 15.3), ("LampBedroom", -2.7, 0.7),
        ("LampStudy", -2.7, 15.3), ("LampHall", -1.5, 9.0)]]

    # Each voice object's body is its own mesh; the parts after it are its dressing (see voice()).
    # Fronts face where the player first sees them from (the waypoints' views).
    voiced = [
        # a porcelain doll: dress, head, arms, dark eyes and hair
        voice("Doll", (8.0, 0.855, 4.0), "Cylinder", "Fabric", (0.16, 0.075, 0.12), [
            ("Head", "Sphere", "Porcelain", (0, 0.16, 0), (0.12, 0.12, 0.12)),
            ("Hair", "Sphere", "WoodDark", (0, 0.185, 0.012), (0.125, 0.08, 0.115)),
            ("EyeL", "Sphere", "Ink", (-0.022, 0.165, -0.055), (0.02, 0.02, 0.015)),
            ("EyeR", "Sphere", "Ink", (0.022, 0.165, -0.055), (0.02, 0.02, 0.015)),
            ("Torso", "Capsule", "Fabric", (0, 0.08, 0), (0.1, 0.14)),
            ("ArmL", "Capsule", "Porcelain", (-0.07, 0.05, 0), (0.035, 0.12)),
            ("ArmR", "Capsule", "Porcelain", (0.07, 0.05, 0), (0.035, 0.12)),
        ]),
        # a cabinet radio: cloth grille, cream dial, two knobs, a carrying bar
        voice("Radio", (8.8, 1.055, 14.0), "Box", "WoodDark", (0.4, 0.25, 0.2), [
            ("Grille", "Cylinder", "Fabric", (-0.08, 0.0, -0.102), (0.16, 0.006), "z"),
            ("Dial", "Box", "Porcelain", (0.1, 0.045, -0.102), (0.12, 0.05, 0.006)),
            ("Needle", "Box", "Ink", (0.09, 0.045, -0.106), (0.006, 0.04, 0.004)),
            ("KnobL", "Cylinder", "Brass", (0.065, -0.06, -0.11), (0.04, 0.02), "z"),
            ("KnobR", "Cylinder", "Brass", (0.135, -0.06, -0.11), (0.04, 0.02), "z"),
            ("Bar", "Box", "Brass", (0, 0.135, 0), (0.26, 0.02, 0.03)),
        ]),
        # a music box: dark lid, brass trim and crank, a tiny dancer on top
        voice("MusicBox", (-8.0, 0.68, 1.6), "Box", "Wood", (0.25, 0.2, 0.2), [
            ("Lid", "Box", "WoodDark", (0, 0.115, 0), (0.27, 0.03, 0.22)),
            ("Trim", "Box", "Brass", (0, -0.05, 0), (0.255, 0.02, 0.205)),
            ("Crank", "Cylinder", "Brass", (0.145, 0, 0), (0.025, 0.04), "x"),
            ("Handle", "Box", "Brass", (0.17, 0.02, 0), (0.012, 0.05, 0.012)),
            ("Dancer", "Capsule", "Porcelain", (0, 0.165, 0), (0.03, 0.07)),
        ]),
        # a skull: dark sockets and nose, a jaw below
        voice("Skull", (-8.0, 0.9, 10.0), "Sphere", "Porcelain", (0.22, 0.24, 0.22), [
            ("SocketL", "Sphere", "Ink", (0.092, 0.02, -0.045), (0.05, 0.05, 0.05)),
            ("SocketR", "Sphere", "Ink", (0.092, 0.02, 0.045), (0.05, 0.05, 0.05)),
            ("Nose", "Sphere", "Ink", (0.105, -0.03, 0), (0.025, 0.03, 0.025)),
            ("Jaw", "Box", "Porcelain", (0.045, -0.095, 0), (0.12, 0.05, 0.13)),
            ("Teeth", "Box", "Porcelain", (0.105, -0.07, 0), (0.01, 0.02, 0.09)),
        ]),
        # a jar: metal lid and a paper label
        voice("Jar", (5.5, 0.92, 10.2), "Cylinder", "Porcelain", (0.22, 0.14, 0.22), [
            ("Lid", "Cylinder", "Metal", (0, 0.15, 0), (0.23, 0.03)),
            ("Label", "Cylinder", "Fabric", (0, -0.01, 0), (0.225, 0.1)),
        ]),
        # a mantel clock: white face with hands, brass pendulum window, a cap on top
        voice("Clock", (1.55, 1.005, 7.0), "Box", "WoodDark", (0.15, 0.35, 0.25), [
            ("Face", "Cylinder", "Porcelain", (-0.078, 0.06, 0), (0.18, 0.006), "x"),
            ("HourHand", "Box", "Ink", (-0.083, 0.075, 0.012), (0.004, 0.012, 0.045)),
            ("MinuteHand", "Box", "Ink", (-0.084, 0.09, 0), (0.004, 0.065, 0.01)),
            ("Pendulum", "Box", "Brass", (-0.078, -0.1, 0), (0.006, 0.1, 0.09)),
            ("Cap", "Box", "Wood", (0, 0.19, 0), (0.19, 0.03, 0.29)),
        ]),
    ]
    voices = [v for v, _ in voiced]
    dressing = [d for _, d in voiced]

    doors = [
        door_hinged("FrontDoor", (-1, 0, 0), 2.0, 0, 90),
        door_hinged("ClosetDoor", (-1, 0, 16), 2.0, 0, -90),
        # Just in front of the alcove's wall on the study's side, covering the doorway and its
        # jambs; it opens along the pocket wall.
        door_sliding("AlcoveDoor", ((ALCOVE_DOORWAY[0] + ALCOVE_DOORWAY[1]) / 2, 0, ALCOVE_Z - WALL_T / 2 - 0.05), 90,
                     ALCOVE_DOOR_W),
    ]

    # The flashlight lies on a low shelf ahead and to the left of the spawn, in view from the
    # first frame and within reach (3 m) of the look ray. It is a cylinder lying along x,
    # 0.3 long and 0.09 thick (the primitive is 2 high and 1 across), and its collider is the
    # primitive's own box, so the prompt shows wherever the drawn flashlight is aimed at.
    shelf_x, shelf_z, shelf_h = -1.0, 3.2, 0.9
    # It looks like a flashlight: a wider head with a pale lens at one end and a switch on the
    # body (children in the pickup's own units; they go with it when it is taken). It rests on
    # its head, and the collider is widened to the head so that it covers all that is drawn.
    head_d = 0.13 / 0.09
    flashlight = obj("FlashlightPickup", (shelf_x, shelf_h + 0.03 + 0.065, shelf_z), rotation=[0, 0, 90],
                     scale=[0.09, 0.15, 0.09], tag="flashlight", layer="Interactable", components=[
                         {"type": "BoxCollider", "size": [round(head_d, 4), 2, round(head_d, 4)]},
                         mesh("Cylinder", "Metal"), FURNITURE], children=[
        obj("Head", (0, 0.82, 0), scale=[round(head_d, 4), 0.18, round(head_d, 4)], components=[mesh("Cylinder", "Metal")]),
        obj("Lens", (0, 0.995, 0), scale=[1.2, 0.005, 1.2], components=[mesh("Cylinder", "Porcelain", False)]),
        obj("Switch", (0, 0.1, 0.5), scale=[0.3, 0.25, 0.15], components=[mesh("Box", "Ink", False)]),
    ])
    flash_stand = table("FlashlightShelf", shelf_x, shelf_z, 0.5, 0.4, shelf_h)

    decorations = [
        obj("HangingMobile", (0, 2.4, 4.0), components=[{"type": "RotateMe"}], children=[
            obj("Arm", (0.3, 0, 0), scale=[0.6, 0.03, 0.03], components=[mesh("Box", "Metal")]),
            obj("Charm", (0.6, -0.1, 0), scale=[0.1, 0.1, 0.1], components=[mesh("Sphere", "Porcelain")]),
        ]),
        # Far outside: a cart that drifts to and fro along the road (z between 0 and -260).
        obj("DriftingCart", (20.0, 0.5, -20.0), components=[{"type": "MoveMe", "delta": 0.05}], children=[
            obj("Body", (0, 0, 0), scale=[1.5, 1.0, 2.5], components=[mesh("Box", "WoodDark")])]),
    ]

    return obj("House", children=[
        obj("Structure", children=parts),
        obj("Decals", children=decals()),
        obj("Rooms", children=rooms()),
        obj("Furniture", children=furniture + [flash_stand, flashlight]),
        obj("Lamps", children=lamps),
        obj("Voices", children=voices),
        obj("VoiceDressing", children=dressing),
        obj("Doors", children=doors),
        obj("Decorations", children=decorations),
        obj("Sounds", children=house_sounds()),
        obj("Windows", children=windows()),
        obj("Moonlight", children=write_moonlight_meshes()),
    ])


# Marks on the walls: (texture, centre, yaw the quad faces, size). A quad faces +z; yaw turns it
# to face into the room, 5 mm off the wall's face so it never fights it for depth.
DECALS = [
    ("DecalHandprint", (1.895, 1.25, 6.2), -90, 0.3),
    ("DecalScratches", (-1.895, 1.5, 9.8), 90, 0.5),
    ("DecalStain", (1.5, 1.7, 15.895), 180, 0.9),
    ("DecalStain", (-9.895, 0.9, 4.5), 90, 1.0),
    ("DecalScratches", (9.895, 1.2, 12.0), -90, 0.45),
    ("DecalHandprint", (-5.0, 1.4, 8.105), 0, 0.28),
    ("DecalStain", (6.0, 2.5, 15.895), 180, 1.4),
]


def decals():
    return [obj(f"{name}{i}", position, rotation=[0, yaw, 0], scale=[size, size, 1],
                components=[mesh("Quad", name, False)]) for i, (name, position, yaw, size) in enumerate(DECALS)]


# Room tones: (room, clip, centre x, z, volume). Quiet 3D loops in the ambience group, heard
# within a few metres, so the voice stays well above them; the kitchen hums with its fridge.
ROOM_TONES = [
    ("Hall", "roomtone_air", 0.0, 8.0, 0.35),
    ("Living", "roomtone_air", 6.0, 4.0, 0.3),
    ("Kitchen", "roomtone_kitchen", 9.2, 9.0, 0.35),
    ("Bedroom", "roomtone_air", -6.0, 4.0, 0.3),
    ("Study", "roomtone_air", -6.0, 12.0, 0.3),
]
# Where the house creaks: under the floors and in the corners, at ankle or ceiling height.
CREAK_SPOTS = [[0, 0.1, 3], [0, 2.9, 12], [6, 0.1, 6], [7, 0.1, 14], [-6, 0.1, 2], [-7, 2.9, 12], [0, 0.1, 17.5]]


def house_sounds():
    tones = [obj(f"RoomTone{room}", (x, 1.2, z), components=[
        sound(f"Sounds/Ambience/{clip}", max_distance=7, loop=True, play=True, volume=volume, group="Ambience")])
        for room, clip, x, z, volume in ROOM_TONES]
    creaks = obj("Creaks", tuple(CREAK_SPOTS[0]), components=[
        sound(None, max_distance=15, volume=0.5, group="Ambience"),
        {"type": "HouseCreaks", "clips": [f"Sounds/Ambience/creak_{v}" for v in (1, 2, 3)], "spots": CREAK_SPOTS,
         "minInterval": 9, "maxInterval": 24}])
    return tones + [creaks]


# Rooms as the ear hears them: (name, x0, x1, z0, z1, EFX reverb preset). Boxes span floor to
# ceiling and stop at the walls' centre lines. Only the small bare closet rings like a
# bathroom: in a room where the ring drowns the direct sound, nobody can tell where a voice
# comes from.
ROOMS = [
    ("Hall", -2, 2, 0, 16, "HALLWAY"),
    ("Living", 2, 10, 0, 8, "ROOM"),
    ("Kitchen", 2, 10, 8, 16, "ROOM"),
    ("Bedroom", -10, -2, 0, 8, "ROOM"),
    ("Study", -10, -2, 8, 16, "ROOM"),
    ("Closet", -2, 2, 16, 19, "BATHROOM"),
]


def rooms():
    zones = [obj(f"Room{name}", ((x0 + x1) / 2, WALL_H / 2, (z0 + z1) / 2), components=[
        {"type": "ReverbZone", "preset": preset, "size": [x1 - x0, WALL_H, z1 - z0]}])
        for name, x0, x1, z0, z1, preset in ROOMS]
    # Everything else under the sky: the yard, larger than the terrain; the rooms inside it win.
    zones.append(obj("Outdoors", (0, 5, -10), components=[
        {"type": "ReverbZone", "preset": "OUTDOORS", "size": [120, 30, 120]}]))
    return zones


# Waypoints: links are straight walks clear of furniture and of every door's swing.
WAYPOINTS = [
    ("Spawn", 0, 1.5, ["HallSouth"], None),
    ("HallSouth", 0, 4.0, ["HallMid"], None),
    ("HallMid", 0, 7.0, ["HallNorth"], None),
    ("HallNorth", 0, 12.0, [], None),
    ("LivingDoor", 3.2, 4.0, ["HallSouth"], None),
    ("LivingView", 6.3, 4.0, ["LivingDoor"], "/House/Voices/Doll"),
    ("KitchenDoor", 3.2, 12.0, ["HallNorth"], None),
    ("KitchenMid", 5.0, 12.6, ["KitchenDoor"], None),
    ("KitchenView", 7.3, 13.0, ["KitchenMid"], "/House/Voices/Radio"),
    ("KitchenTableView", 5.5, 11.8, ["KitchenDoor", "KitchenMid"], "/House/Voices/Jar"),
    ("BedroomDoor", -3.2, 4.0, ["HallSouth"], None),
    ("BedroomMid", -6.0, 3.2, ["BedroomDoor"], None),
    ("BedroomView", -7.6, 3.0, ["BedroomMid"], "/House/Voices/MusicBox"),
    ("StudyDoor", -3.2, 12.0, ["HallNorth"], None),
    ("StudyView", -6.3, 11.2, ["StudyDoor"], "/House/Voices/Skull"),
    ("HallClockView", 0.0, 7.0, [], "/House/Voices/Clock"),
]


def waypoints():
    out = []
    for name, x, z, links, target in WAYPOINTS:
        comp = {"type": "AutoPlayWaypoint", "links": [f"/Waypoints/{l}" for l in links]}
        if target:
            comp["voice"] = target
        out.append(obj(name, (x, 0.1, z), components=[comp]))
    # The clock is seen from the hall's middle point: share its place and links.
    out[-1]["components"][0]["links"] = ["/Waypoints/HallMid"]
    return obj("Waypoints", children=out)


def player():
    cam_path = "/Player/PlayerCamera"
    footsteps = lambda s: [f"Sounds/Footsteps/{s}_{i}" for i in range(1, 5)]
    surfaces = [{"surfaceTag": s, "footstepSounds": footsteps(s), "terrainLayer": s}
                for s in ["wood", "tile", "grass", "gravel"]]
    hand = obj("HandFlashlight", (0.25, -0.1, 0.35), scale=[1, 0.5, 1], active=False, components=[
        sound("Sounds/Props/flashlight_click", spatial=0.0),
        {"type": "horrorFlashlightBasic", "light": f"{cam_path}/HandFlashlight/SpotLight",
         "flashlightButton": "/Canvas/MobileControls/FlashlightButton"},
    ], children=[
        obj("Body", (0, 0, 0), rotation=[90, 0, 0], scale=[0.05, 0.12, 0.05], components=[mesh("Cylinder", "Metal", False)]),
        obj("SpotLight", (0, 0, 0.15), components=[{"type": "Light", "color": [1, 0.96, 0.85, 1], "intensity": 2.2,
                                                   "range": 16, "spotAngle": 55, "shadows": "Hard", "lightType": "Spot"}]),
    ])
    camera = obj("PlayerCamera", (0, 0.475, 0), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.05, "farClipPlane": 120,
         "clearColor": [0.01, 0.01, 0.02, 1]},
        {"type": "AudioListener"},
        {"type": "CameraController", "playerBody": "/Player", "playerController": "/Player"},
        {"type": "PlayerRaycast", "playerCamera": cam_path, "raycastDistance": 3, "interactableLayer": ["Interactable"],
         "interactText": "/Canvas/InteractText", "flashlight": f"{cam_path}/HandFlashlight",
         "gameManager": "/GameManager", "useButton": "/Canvas/MobileControls/UseButton"},
        pixelate(),
    ], children=[hand])
    return obj("Player", (0, EYE_Y, 1.5), scale=[1, 2, 1], tag="Player", layer="Ignore Raycast", components=[
        {"type": "Rigidbody", "mass": 70, "freezeRotation": True},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 0.8, "center": [0, 0.05, 0]},
        {"type": "PlayerController", "groundMask": ["Default", "Ground"], "surfaceAudios": surfaces,
         "defaultFootstepSounds": footsteps("default"),
         "footstepMixerGroup": "Audio/GameMixer/Effects", "runField": "/Canvas/MobileControls/RunField",
         "movementJoystick": "/Canvas/MobileControls/Joystick", "pcPanel": "/Canvas/PcPanel",
         "passTab": "/Canvas/PassTab", "canRun": True,
         "onMobilePlatform": [call("/Canvas/MobileControls", "", "SetActive", True)],
         "onPCPlatform": [call("/Canvas/MobileControls", "", "SetActive", False)]},
    ], children=[camera])


# The ad scheduler's placements. The controller preloads the settings' first unit
# (Assets/Resources/Ads/AdSettings.json, "_adUnitId"); with two middle placements the first pick
# is always entry 1, so entry 1 is that unit and the start request finds an ad ready. Each
# dismissal then loads the unit picked next, which keeps the rotation supplied.
MIDDLE_PLACEMENTS = ["9a41c07d2e6b58f3", "5064efb216c83b20"]
LEVEL_START_PLACEMENT = "47d0b3e9a1c6f852"
LEVEL_WIN_PLACEMENT = "e81f5c2a7b093d46"
LEVEL_LOOSE_PLACEMENT = "0b6d9e4f83a2c175"


def ad_manager():
    """Timed interstitials every 60 to 120 s of game time while the round plays; the controller
    is the one the menu kept across the load."""
    return obj("AdManager", components=[
        {"type": "AdManager", "adRotator": "/AdManager", "useTimedAds": True, "adsClamp": [60, 120]},
        {"type": "AdDataRotator", "interRotatedData": MIDDLE_PLACEMENTS, "levelStartInter": LEVEL_START_PLACEMENT,
         "levelWinInter": LEVEL_WIN_PLACEMENT, "levelLooseInter": LEVEL_LOOSE_PLACEMENT},
    ])


def scene():
    voices = [f"/House/Voices/{n}" for n in ["Doll", "Radio", "MusicBox", "Skull", "Jar", "Clock"]]
    game_manager = obj("GameManager", components=[
        {"type": "GameManager", "panelStartText": "/PanelCanvas/StartPanel", "playerController": "/Player",
         "audioGrellObjects": voices,
         "lightSwitchers": [f"/House/Lamps/{n}" for n in ["LampLiving", "LampKitchen", "LampBedroom",
                                                           "LampStudy", "LampHall"]],
         "doors": ["/House/Doors/FrontDoor", "/House/Doors/ClosetDoor", "/House/Doors/AlcoveDoor"],
         "defaultClip": "Sounds/Voices/voice_default", "secondClip": "Sounds/Voices/voice_second",
         "timerText": "/Canvas/Timer", "imageTimer": "/Canvas/TimerClock",
         "winPanel": "/PanelCanvas/WinPanel", "losePanel": "/PanelCanvas/LosePanel", "loseCutscene": "/LoseCutscene",
         "disableUIObjects": ["/Canvas/MobileControls", "/Canvas/Crosshair", "/Canvas/InteractText",
                              "/Canvas/PauseButton"],
         "errorText": "/Canvas/ErrorCount", "errorObject": "/Canvas/ErrorCross",
         "cameraController": "/Player/PlayerCamera", "cameraWin": "/WinCamera", "pauseGame": "/GameManager"},
        {"type": "PauseGame", "pauseMenu": "/PanelCanvas/PauseMenu"},
        {"type": "LocalizeSetting"},
        # Dark is not black: a low blue ambient and the moon let a room's shape read without a
        # lamp; the fog is lit by the light around it (darker away from the lamps).
        {"type": "SceneSettings", "ambientColor": [0.11, 0.115, 0.155, 1], "fog": True,
         "fogColor": [0.026, 0.03, 0.042, 1], "fogDensity": 0.075},
    ])
    return {"generatedBy": "tools/make_scene_gane.py", "objects": [
        game_manager,
        obj("LevelLoader", components=[{"type": "LoadLevel"}]),
        obj("EventSystem", components=[{"type": "EventSystem"}]),
        # The settings screen of the pause menu, and what applies the settings to the level.
        obj("Settings", components=[{"type": "SettingsScreen", "mixer": "Audio/GameMixer",
                                     "pauseMenu": "/PanelCanvas/PauseMenu", "playerCamera": "/Player/PlayerCamera"}]),
        # Captions, the voice's direction marker and the progress count, each shown by its setting.
        obj("Accessibility", components=[
            {"type": "Captions", "gameManager": "/GameManager", "playerCamera": "/Player/PlayerCamera",
             "growlSource": "/Grell"},
            {"type": "ProgressCounter", "gameManager": "/GameManager", "progressText": "/Canvas/ProgressCount"}]),
        obj("Moon", (0, 30, 0), rotation=list(MOON_ROTATION), components=[
            {"type": "Light", "lightType": "Directional", "color": [0.35, 0.4, 0.6, 1], "intensity": 0.3}]),
        obj("Ambience", (0, 1.5, 8), components=[sound("Sounds/Ambience/drone_loop", spatial=0.0, loop=True,
                                                      play=True, volume=0.5, group="Ambience")]),
        obj("Grell", (0, 1.2, 18), components=[sound("Sounds/Ambience/grell_growl", max_distance=30),
                                             {"type": "SoundGrell", "audioSource": "/Grell",
                                              "grellSound": "Sounds/Ambience/grell_growl",
                                              "stopGrell": "Sounds/Ambience/grell_stop"}]),
        obj("Yard", tuple(TERRAIN_POS), layer="Ground", tag="grass", components=[
            {"type": "Terrain", "terrainData": "Terrain/Yard"}, {"type": "TerrainCollider"}]),
        house(),
        waypoints(),
        player(),
        # The end views keep the level's pixelated look (and its cheap quarter-size scene target:
        # a full-size one drawn only for the end view raised the played level's peak memory).
        obj("WinCamera", (0, 6, -12), rotation=[15, 0, 0], active=False, components=[
            {"type": "Camera", "depth": 5, "clearColor": [0.02, 0.03, 0.05, 1]}, {"type": "AudioListener"},
            sound("Sounds/UI/win_sting", spatial=0.0, play=True, group="Music"), pixelate()]),
        obj("LoseCutscene", (0, 1.6, 13.5), rotation=[0, 180, 0], active=False, components=[
            {"type": "Camera", "depth": 5, "clearColor": [0.05, 0.0, 0.0, 1]}, {"type": "AudioListener"},
            sound("Sounds/UI/lose_sting", spatial=0.0, play=True, group="Music"), pixelate()], children=[
            obj("RedLight", (0, 0.5, 1), components=[{"type": "Light", "color": [1, 0.05, 0.02, 1], "intensity": 2,
                                                    "range": 8}])]),
        *canvas(),
        ad_manager(),
        # Last, so that the bodies before it keep their order in the physics world.
        fence(),
    ]}


def main():
    write_materials()
    write_terrain()
    data = scene()
    write_json(os.path.join(ROOT, "Scenes", "Gane.json"), data)


if __name__ == "__main__":
    main()
