#!/usr/bin/env python3
"""Writes the two stage frames, assets/scenes/Stage1.json and Stage2.json.

A stage scene is this frame (select panel, shared marks, energy panel, booster
container, indicators, the level template) plus one file per level in
assets/scenes/stage<N>/, which plugs in without touching the frame: the frame
includes every file there and wires the controller to each level's parts by id,
reading null for a level whose file is not there yet.

Run it after changing the frame's layout: tools/stage_frame.py. It writes the frames
through tools/format-scenes, like every scene file; --check only compares them.
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LEVELS = 40
COLS, ROWS = 10, 4
PAGE = 0.9           # the select panel pages by this much (in its parent's units)
PANEL_SCALE = 6.25   # one page is the screen's width: 0.9 x 6.25 = 5.625 world units

INK = "#264653"
ACCENT = {1: "#e76f51", 2: "#2a9d8f"}
SOFT = {1: "#f4a261", 2: "#8ab17d"}


def label(text, size=0.4, color=INK, bold=False, width=0, translated=True, fit=False):
    comps = [{"class": "Label", "text": text, "fontSize": size, "color": color, "bold": bold, "width": width}]
    if fit:
        comps[0]["fit"] = True
    if translated and text.startswith("^"):
        comps.append({"class": "LocalizedText"})
    return comps


def pill(id_, name, pos, handler, text, color, target="#stage", size=(2.4, 0.9)):
    return {"id": id_, "name": name, "pos": pos,
            "components": [{"class": "Panel", "size": list(size), "radius": size[1] / 2, "color": color},
                           {"class": "Button", "target": target, "handler": handler}],
            "children": [{"id": id_ + "Caption", "components": label(text, 0.34, "#ffffff", True)}]}


def booster_button(id_, name, x, handler, icon, caption, accent):
    # Its name on top and its price below it, so a refusal never looks like a wrong answer.
    return {"id": id_, "name": name, "pos": [x, 0],
            "components": [{"class": "Panel", "size": [2.5, 0.85], "radius": 0.42, "color": "#ffffff", "outline": accent},
                           {"class": "Button", "target": "#boost/Level", "handler": handler}],
            "children": [{"pos": [-0.85, 0], "components": [{"class": "Image", "picture": icon, "size": [0.5, 0.5]}]},
                         {"pos": [0.25, 0.14], "components": label(caption, 0.26, INK, True, 1.6, fit=True)},
                         {"id": id_ + "Bolt", "name": name + "Bolt{N}", "pos": [0.05, -0.2],
                          "components": [{"class": "Image", "picture": "emoji:26a1", "size": [0.24, 0.24]}]},
                         # The price starts just right of its bolt, however long it is.
                         {"id": id_ + "Cost", "name": name + "Cost{N}", "pos": [0.65, -0.2],
                          "components": [dict(label("", 0.22, accent, True, 0.9, False, fit=True)[0], align="left")]}]}


def level_template(stage):
    accent = ACCENT[stage]
    # Parameters of an instance: N (number in the stage), R (the number its root and panel
    # are named by), S (stage), NEXT (the handler of the completion panel's button).
    return {
        "name": "Level{N}",
        "components": [],
        "children": [
            {"id": "root", "name": "r{R}", "active": False, "children": [
                {"id": "question", "name": "Question", "pos": [0, 3.0],
                 "components": label("^S{S}L{N}_Q", 0.42, INK, True, 5.2)},
            ]},
            {"id": "number", "name": "Number{N}", "active": False, "pos": [-0.35, 4.45], "layer": 9,
             "components": [{"class": "Panel", "size": [1.0, 0.66], "radius": 0.33, "color": accent}],
             "children": [{"id": "numberText", "components": label("{N}", 0.42, "#ffffff", True, 0, False)}]},
            {"id": "boost", "name": "Boost{N}", "active": False, "pos": [0, -4.2], "layer": 2,
             "components": [{"class": "CostTags", "hintBolt": "#hintBolt", "hintCost": "#hintCost",
                             "skipBolt": "#skipBolt", "skipCost": "#skipCost"}],
             "children": [
                booster_button("hint", "Hint", -1.35, "prompt1", "emoji:1f4a1", "^Hint", accent),
                booster_button("skip", "Skip", 1.35, "next", "emoji:23e9", "^Skip", accent),
            ]},
            {"id": "prompt", "name": "Hint{N}", "active": False, "pos": [0, -2.0], "layer": 6,
             "components": [{"class": "Panel", "size": [5.2, 2.8], "radius": 0.3, "color": "#fff6d5", "outline": "#e9c46a"}],
             "children": [
                 {"pos": [-2.2, 1.05], "components": [{"class": "Image", "picture": "emoji:1f4a1", "size": [0.6, 0.6]}]},
                 {"id": "hintText", "pos": [0, -0.05], "components": label("^S{S}L{N}_H", 0.3, INK, False, 4.7)},
                 {"id": "closeHint", "name": "CloseHint", "pos": [2.45, 1.25],
                  "components": [{"class": "Panel", "size": [0.6, 0.6], "radius": 0.3, "color": accent},
                                 {"class": "Button", "target": "#boost/Level", "handler": "BT1"}],
                  "children": [{"components": label("×", 0.45, "#ffffff", True, 0, False)}]},
             ]},
            # No way home of its own: the top bar's Home stays in sight and does the same.
            # The card sits 0.25 higher with its parts 0.25 lower, so they keep their places.
            {"id": "panel", "name": "r0{R}", "active": False, "layer": 5, "pos": [0, 0.25],
             "components": [{"class": "Panel", "size": [5.0, 4.7], "radius": 0.45, "color": "#ffffff", "outline": "#e0d6c6"}],
             "children": [
                 {"pos": [0, 1.45], "components": [{"class": "Image", "picture": "emoji:1f3c6", "size": [1.3, 1.3]}]},
                 {"id": "share", "name": "Share{N}", "pos": [2.0, 1.85],
                  "components": [{"class": "Image", "picture": "emoji:1f4e4", "size": [0.6, 0.6], "raycast": True},
                                 {"class": "ShareButton"}, {"class": "Button", "target": "#share/ShareButton", "handler": "ShareButtonClick"}]},
                 {"pos": [0, 0.35], "components": label("^Complete", 0.55, accent, True)},
                 {"id": "nextText", "name": "IqLine{N}", "pos": [0, -0.4],
                  "components": label("^IQUp", 0.3, "#6d6d6d", False, 4.6, False) + [{"class": "IqGain"}]},
                 pill("next", "NextLevel", [0, -1.45], "{NEXT}", "^Next", accent, size=(3.0, 0.95)),
             ]},
        ],
    }


# Where each tile of the select panel sits. The panel rests at 0, -0.9, -1.8 and -2.4:
# the first two rests show a page of three columns each. The last two are only 0.6 apart
# (3.75 world units), so each shows two columns the other does not, on the grid of the
# first pages, and between them one column place both see: the bridge (see bridge()).
REST_CENTRES = [0.0, 5.625, 11.25, 15.0]  # world x each rest shows in the middle
COLUMN = 1.875
PAGE_COLUMNS = [[-COLUMN, 0.0, COLUMN], [5.625 - COLUMN, 5.625, 5.625 + COLUMN],
                [11.25 - COLUMN, 11.25], [15.0, 15.0 + COLUMN]]
BRIDGE_X = 11.25 + COLUMN  # = 15.0 - COLUMN
ROW_TOP, ROW_STEP, TILE_H = 1.9, 1.45, 1.2


def tile_place(n):
    i = n - 1
    for cols in PAGE_COLUMNS:
        if i < len(cols) * ROWS:
            # Numbered along the rows, as a page is read.
            return cols[i % len(cols)], ROW_TOP - ROW_STEP * (i // len(cols))
        i -= len(cols) * ROWS
    raise ValueError(n)


def tile_face(color, number_color, n):
    return ({"class": "Panel", "size": [1.5, 1.2], "radius": 0.3, "color": color},
            {"components": label(str(n), 0.46, number_color, True, 0, False)})


def select_button(stage, n):
    # Three looks: locked (grey, padlock, a tap wiggles it), solved (soft, a tick) and
    # next to play (the stage colour, a play mark). Only the unlock mark u<n> opens the level.
    x, y = tile_place(n)
    tile_id = f"b{n}"
    open_button = {"class": "Button", "target": "#stage", "handler": f"lvl{n}"}
    # A white badge under the tick: a green tick on stage 2's green tile was lost.
    done = {"id": f"done{n}", "name": f"Done{n}", "active": False, "pos": [0.52, 0.4],
            "components": [{"class": "Panel", "size": [0.46, 0.46], "radius": 0.23, "color": "#ffffff",
                            "outline": ACCENT[stage], "outlineWidth": 0.04}],
            "children": [{"components": [{"class": "Image", "picture": "emoji:2714", "size": [0.28, 0.28]}]}]}
    face, number = tile_face(ACCENT[stage], "#ffffff", n)
    nxt = {"id": f"next{n}", "name": f"Next{n}", "active": False,
           "components": [dict(face, outline="#ffffff", outlineWidth=0.06)],
           "children": [number, {"pos": [0.5, 0.38], "components": [{"class": "Image", "picture": "emoji:25b6", "size": [0.34, 0.34]}]}]}
    tile = {"class": "LevelTile", "n": n, "offset": (stage - 1) * LEVELS, "done": f"#done{n}", "next": f"#next{n}"}
    face, number = tile_face(SOFT[stage], "#ffffff", n)
    if n == 1:
        return {"id": tile_id, "name": f"Level{n}Button", "pos": [x, y],
                "components": [face, open_button, tile], "children": [number, done, nxt]}
    tile["padlock"] = f"#lock{n}"
    unlocked = {"id": f"u{n}", "name": f"u{n}", "active": False,
                "components": [face, open_button], "children": [number, done, nxt]}
    padlock = {"id": f"lock{n}", "name": f"Lock{n}", "pos": [0.5, 0.38],
               "components": [{"class": "Image", "picture": "emoji:1f512", "size": [0.36, 0.36]},
                              {"class": "Animator",
                               "clips": {"wiggle": {"length": 0.4, "rotation": [[0, 0], [0.1, 18], [0.2, -18], [0.3, 10], [0.4, 0]]}}},
                              {"class": "AudioSource", "sound": "fail"}]}
    face, number = tile_face("#d8d2c8", "#9a938a", n)
    # The locked look goes once the unlock mark, with its own number, covers the tile.
    tile["unlocked"] = f"#u{n}"
    tile["lockedLook"] = f"#look{n}"
    return {"id": tile_id, "name": f"Level{n}Button", "pos": [x, y],
            "components": [face, {"class": "Button", "target": f"#{tile_id}/LevelTile", "handler": "locked"}, tile],
            "children": [{"id": f"look{n}", "name": f"Locked{n}", "children": [number, padlock]}, unlocked]}


def bridge(stage):
    # The column place the last two pages share: not a tile, a dotted way up to the
    # stage's trophy, seen at the right of page 3 and the left of page 4.
    top, bottom = ROW_TOP + TILE_H / 2, ROW_TOP - ROW_STEP * (ROWS - 1) - TILE_H / 2
    dots = [{"pos": [0, ROW_TOP - 0.9 - 0.45 * k],
             "components": [{"class": "Panel", "size": [0.2, 0.2], "radius": 0.1, "color": SOFT[stage]}]}
            for k in range(int((ROW_TOP - 0.9 - bottom) / 0.45))]
    return {"id": "bridge", "name": "FinishWay", "pos": [BRIDGE_X, (top + bottom) / 2],
            "components": [{"class": "Panel", "size": [1.1, top - bottom], "radius": 0.55, "color": "#ede3d3"}],
            "children": [{"id": "bridgeWay", "pos": [0, -(top + bottom) / 2], "children": [
                {"pos": [0, ROW_TOP], "components": [{"class": "Image", "picture": "emoji:1f3c6", "size": [0.8, 0.8]}]},
                *dots]}]}


def frame(stage):
    name = f"Stage{stage}"
    accent = ACCENT[stage]
    wires = {}
    for n in range(1, LEVELS + 1):
        wires[f"Number{n}"] = f"#?L{n}:number"
        wires[f"Boost{n}"] = f"#?L{n}:boost"
        wires[f"r{n}"] = f"#?L{n}:root"
        if n < LEVELS:
            wires["r01" if n == 1 else f"r0{n:02d}"] = f"#?L{n}:panel"
    controller = {"class": name, "Vv": "#Vv", "Xx": "#Xx", "internet": "#internet", "help1": "#help1",
                  "offer": "#offer", "energyDisplay": "#Boost",
                  "Energy": "#Energy", "Boost": "#Boost", "Lvl": "#Lvl", "gameId": "5912358",
                  "type": "rewardedVideo"}
    if stage == 1:
        controller["T2"] = "#?L1:T2"
    controller.update(wires)
    marks = {"class": "CheckIQ" if stage == 1 else "CheckIQ2"}
    marks.update({f"u{n}": f"#u{n}" for n in range(2, LEVELS + 1)})
    objects = [
        {"id": "camera", "name": "Main Camera", "pos": [0, 0, -10],
         "components": [{"class": "Camera", "size": 5, "background": "#f6f0e6"}]},
        {"id": "stage", "name": name, "components": [controller, {"class": "AudioSource", "sound": "music", "loop": True}]},
        # Top bar: home, title, energy, settings.
        {"id": "topbar", "name": "TopBar", "pos": [0, 4.45], "layer": 8, "children": [
            {"id": "home", "name": "Home", "pos": [-2.25, 0],
             "components": [{"class": "Image", "picture": "home", "size": [0.75, 0.75], "raycast": True},
                            {"class": "Buttons"}]},
            {"id": "Boost", "name": "Boost", "pos": [1.0, 0],
             "components": [{"class": "Panel", "size": [1.4, 0.72], "radius": 0.36, "color": "#ffffff", "outline": "#e4dccf"},
                            {"class": "rADS"}, {"class": "Button", "target": "#Boost/rADS", "handler": "ADS"},
                            {"class": "Animator", "clips": {"pulse": {"length": 0.9, "scale": [
                                [0, 1, 1, 1], [0.15, 1.25, 1.25, 1], [0.3, 1, 1, 1], [0.45, 1.25, 1.25, 1], [0.6, 1, 1, 1], [0.9, 1, 1, 1]]}}}],
             "children": [
                {"pos": [-0.45, 0], "components": [{"class": "Image", "picture": "emoji:26a1", "size": [0.5, 0.5]}]},
                {"id": "scoreText", "pos": [0.2, 0], "components": label("0", 0.42, INK, True, 0, False) + [{"class": "Score", "score": "#scoreText"}]},
            ]},
            {"id": "askFriend", "name": "AskFriend", "pos": [-1.45, 0],
             "components": [{"class": "Image", "picture": "emoji:1f4ac", "size": [0.62, 0.62], "raycast": True},
                            {"class": "ShareButton1"}, {"class": "Button", "target": "#askFriend/ShareButton1", "handler": "ShareButtonClick"}]},
            {"id": "menu", "name": "Menu", "pos": [2.25, 0],
             "components": [{"class": "Image", "picture": "gear", "size": [0.75, 0.75], "raycast": True},
                            {"class": "Buttons", "menu_on": "gear", "menu_off": "gear_open", "mus_off": "sound_off"},
                            {"class": "AudioSource", "sound": "click"}],
             "children": [
                 {"id": "music", "name": "Music", "active": False, "pos": [0, -0.95],
                  "components": [{"class": "Image", "picture": "sound_on", "size": [0.7, 0.7], "raycast": True},
                                 {"class": "Buttons", "mus_on": "sound_on", "mus_off": "sound_off"}]},
                 {"id": "motionFree", "name": "MotionFreeButton", "active": False, "pos": [0, -1.9],
                  "components": [{"class": "Panel", "size": [0.75, 0.75], "radius": 0.375, "color": "#ffffff",
                                  "outline": "#e4dccf", "raycast": True},
                                 {"class": "MotionFreeToggle"}],
                  "children": [{"id": "motionFreeIcon",
                                "components": [{"class": "Image", "picture": "emoji:1f579", "size": [0.48, 0.48]}]}]},
             ]},
        ]},
        # The select panel: its title and arrows stay put while the pages slide sideways
        # inside a scaled frame (see PANEL_SCALE). The controller hides all of it.
        {"id": "Lvl", "name": "Lvl", "children": [
            {"id": "title", "pos": [0, 3.3], "components": label(f"^Stage{stage}Title", 0.55, accent, True)},
            {"id": "subtitle", "pos": [0, 2.75], "components": label("^ChooseLevel", 0.32, "#6d6d6d")},
            {"id": "lvlFrame", "name": "LevelFrame", "scale": [PANEL_SCALE, PANEL_SCALE, 1], "children": [
                {"id": "pages", "name": "Pages",
                 "components": [{"class": "level", "Level": "#pages", "Right": "#right", "Left": "#left"},
                                {"class": "SwitchLevel", "Level": "#pages"}, marks],
                 "children": [
                     {"id": "grid", "name": "Grid", "scale": [1 / PANEL_SCALE, 1 / PANEL_SCALE, 1],
                      "children": [bridge(stage)] + [select_button(stage, n) for n in range(1, LEVELS + 1)]},
                 ]},
            ]},
            # Low enough to leave a clear strip under the last row's tiles (bottom -3.05).
            {"id": "left", "name": "Left", "pos": [-1.2, -3.8],
             "components": [{"class": "Panel", "size": [1.0, 0.8], "radius": 0.4, "color": accent},
                            {"class": "Button", "target": "#pages/level", "handler": "left"}],
             "children": [{"components": label("‹", 0.6, "#ffffff", True, 0, False)}]},
            {"id": "right", "name": "Right", "pos": [1.2, -3.8],
             "components": [{"class": "Panel", "size": [1.0, 0.8], "radius": 0.4, "color": accent},
                            {"class": "Button", "target": "#pages/level", "handler": "right"}],
             "children": [{"components": label("›", 0.6, "#ffffff", True, 0, False)}]},
        ]},
        {"id": "levels", "name": "Levels"},
        # Shared by every level of the stage.
        {"id": "Vv", "name": "V", "active": False, "pos": [0, 0.3], "layer": 9,
         "components": [{"class": "Image", "picture": "emoji:2705", "size": [2.4, 2.4]}]},
        {"id": "Xx", "name": "X", "active": False, "pos": [0, 0.3], "layer": 9,
         "components": [{"class": "Image", "picture": "emoji:274c", "size": [2.4, 2.4]},
                        {"class": "Button", "target": "#stage", "handler": "closeX", "size": [2.4, 2.4]}]},
        # Under the booster bar, the one strip no level uses, so it hides nothing.
        {"id": "help1", "name": "help1", "active": False, "pos": [0, -4.82], "layer": 7,
         "components": [{"class": "Panel", "size": [5.4, 0.3], "radius": 0.15, "color": "#264653"}],
         "children": [{"id": "help1Text", "name": "help1Text", "components": label("^NeedHint", 0.2, "#ffffff", True, 5.1, fit=True)}]},
        {"id": "internet", "name": "internet", "active": False, "pos": [0, 3.8], "layer": 8,
         "components": [{"class": "Panel", "size": [5.3, 0.42], "radius": 0.21, "color": "#e76f51"}],
         "children": [{"components": label("^NoInternet", 0.24, "#ffffff", True, 5.0, fit=True)}]},
        {"id": "Energy", "name": "Energy", "active": False, "pos": [0, -1.4], "layer": 7,
         "components": [{"class": "Panel", "size": [5.0, 2.6], "radius": 0.35, "color": "#ffffff", "outline": "#e76f51"}],
         "children": [
             {"pos": [0, 0.75], "components": label("^OutOfEnergy", 0.4, "#e76f51", True, 4.6)},
             {"pos": [0, 0.1], "components": label("^WatchForEnergy", 0.28, INK, False, 4.6)},
             pill("watch", "WatchVideo", [0, -0.8], "AdsEnergy", "^Watch", accent, size=(3.0, 0.85)),
         ]},
        # Asked after a refusal for want of energy; a video starts only on Watch.
        {"id": "offer", "name": "EnergyOffer", "active": False, "pos": [0, -2.0], "layer": 7,
         # A dialog: a quarter of the screen, so what it covers is covered on purpose.
         "components": [{"class": "Panel", "size": [5.0, 2.9], "radius": 0.35, "color": "#ffffff", "outline": accent}],
         "children": [
             {"pos": [0, 0.85], "components": label("^NotEnoughEnergy", 0.36, accent, True, 4.6)},
             {"pos": [0, 0.2], "components": label("^WatchForEnergy", 0.26, INK, False, 4.6)},
             pill("offerWatch", "OfferWatch", [-1.2, -0.8], "AdsOffer", "^Watch", accent, size=(2.2, 0.75)),
             pill("offerNo", "OfferNo", [1.2, -0.8], "closeOffer", "^NoThanks", "#9a938a", size=(2.2, 0.75)),
         ]},
        # Beside the trophy, not over it.
        {"id": "lights", "name": "lights", "template": True, "pos": [-1.65, 2.25], "layer": 9,
         "components": [{"class": "Image", "picture": "emoji:1f389", "size": [1.1, 1.1]},
                        {"class": "Animator", "defaultClip": "pop",
                         "clips": {"pop": {"length": 0.9, "scale": [[0, 0.2, 0.2, 1], [0.45, 1.3, 1.3, 1], [0.9, 1, 1, 1]],
                                           "alpha": [[0, 1], [0.6, 1], [0.9, 0]]}}}]},
        {"id": "localization", "name": "Localization", "components": [{"class": "Localization"}]},
        {"id": "ads", "name": "ads", "components": [{"class": "ADS"}]},
        {"id": "social", "name": "SocialPluginController", "pos": [0, -3.2], "layer": 9,
         "components": [{"class": "LeaderboardView"}, {"class": "CanvasManager"}, {"class": "CanvasGroup"}],
         "children": [{"id": "notice", "name": "NoConnectionNotice",
                       "components": [{"class": "Panel", "size": [5.0, 1.0], "radius": 0.25, "color": "#264653"}],
                       "children": [{"pos": [-1.9, 0], "components": [{"class": "Image", "picture": "emoji:1f4f5", "size": [0.55, 0.55]}]},
                                    {"pos": [0.35, 0], "components": label("^NoInternet", 0.28, "#ffffff", True, 3.9)}]}]},
    ]
    return {
        "scene": name,
        "comment": "Written by tools/stage_frame.py; levels plug in from stage%d/*.json." % stage,
        "templates": {"level": level_template(stage)},
        "objects": objects,
        "include": [{"file": "parts/motion_pad.json"}, {"files": f"stage{stage}/*.json", "parent": "#levels"}],
    }


def write(folder, puzzlora):
    paths = []
    for stage in (1, 2):
        out = folder / f"Stage{stage}.json"
        out.write_text(json.dumps(frame(stage), indent=1, ensure_ascii=False) + "\n")
        paths.append(str(out))
    env = dict(os.environ)
    if puzzlora:
        env["PUZZLORA"] = puzzlora
    done = subprocess.run([str(ROOT / "tools" / "format-scenes"), *paths], env=env,
                          stdout=subprocess.DEVNULL)
    if done.returncode != 0:
        sys.exit("stage_frame.py: tools/format-scenes refused the frames")
    return paths


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--check", action="store_true",
                      help="write nothing; fail when a committed frame is not what this writes")
    args.add_argument("--puzzlora", help="the built game to format with (default: build it)")
    opts = args.parse_args()
    scenes = ROOT / "assets" / "scenes"
    if not opts.check:
        for p in write(scenes, opts.puzzlora):
            print("wrote", pathlib.Path(p).relative_to(ROOT))
        return
    with tempfile.TemporaryDirectory() as tmp:
        stale = []
        for p in write(pathlib.Path(tmp), opts.puzzlora):
            name = pathlib.Path(p).name
            committed = scenes / name
            if not committed.exists() or committed.read_bytes() != pathlib.Path(p).read_bytes():
                stale.append(name)
    for name in stale:
        print(f"assets/scenes/{name} is not what tools/stage_frame.py writes: change the generator, "
              f"not the file, and run tools/stage_frame.py")
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
