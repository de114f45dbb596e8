#!/usr/bin/env python3
"""Writes the game's music, sound effects and voice clips into data/audio/, and the audio table
data/content/audio.json that names them. Only authors run this; the output is committed.

The music is composed as General MIDI and shipped rendered to Ogg Vorbis (audiogen/render.py needs
fluidsynth, sox and timgm6mb-soundfont); the effects are synthesised here. The scores and effects are
deterministic. The voice clips need espeak-ng (and sound best with sox). Where a tool is missing,
the committed files are kept.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audiogen.effects import EFFECTS, write_wav  # noqa: E402
from audiogen.render import render_tracks  # noqa: E402
from audiogen.tracks import TRACKS  # noqa: E402
from audiogen.voice import LINES, make_voices  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUDIO = os.path.join(ROOT, "data", "audio")
TABLE = os.path.join(ROOT, "data", "content", "audio.json")

# The tracks are mixed to sit level with each other, so each starts at the same volume.
TRACK_VOLUME = 0.6


def main():
    os.makedirs(AUDIO, exist_ok=True)
    render_tracks(AUDIO, TRACKS)
    for name, synthesise in EFFECTS:
        write_wav(os.path.join(AUDIO, name), synthesise())
        print(name)
    for name in make_voices(AUDIO):
        print(name)
    table = {
        "Bgms": [name + ".ogg" for name, _ in TRACKS],
        "BgmVolume": [TRACK_VOLUME] * len(TRACKS),
        "Audios": [name for name, _ in EFFECTS],
        "Human": [name for name, _ in LINES],
    }
    with open(TABLE, "w", encoding="utf-8") as out:
        out.write(json.dumps(table, ensure_ascii=False, indent=1))


if __name__ == "__main__":
    main()
