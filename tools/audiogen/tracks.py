"""The eight background tracks, in the order the audio table lists them.

Each is whole bars whose last bar leads back into the first, so the player's loop is seamless.
Programs are General MIDI numbers counted from 0; key signatures are (sharps, minor).
"""
from .score import Song

# General MIDI drum keys.
KICK, SNARE, CLAP, CLOSED_HAT, OPEN_HAT, RIDE, CRASH, MARACAS = 36, 38, 39, 42, 46, 51, 49, 70
FLOOR_TOM, LOW_TOM, MID_TOM, HIGH_TOM = 41, 45, 48, 50

CRASH_IN = {CRASH: "X..............."}
TOM_FILL = {KICK: "X.....x.X.......", SNARE: "....X...........", HIGH_TOM: "........xx......",
            MID_TOM: "..........xx....", LOW_TOM: "............xx..", FLOOR_TOM: "..............xX"}


def tower_map():
    """Climbing the dream tower: D minor, pizzicato ostinato under a clarinet that searches."""
    descent = "Dm | C | Bb | A | Dm | C | Bb | A7"
    song = Song("Dream tower", 100, {
        "intro": "Dm | Dm | Bb | A",
        "A": descent, "A2": descent,
        "B": "Gm | Dm | Gm | A | Bb | F | Gm | A7",
        "outro": "Gm | Bb | A | A7",
    }, ["intro", "A", "A2", "B", "outro"], key=(-1, True), seed=10)
    theme = ("D5/.5 E5/.5 F5/1 A5/1.5 G5/.5 | G5/1 E5/1 C5/1.5 E5/.5 | F5/1 D5/.5 E5/.5 F5/1 D5/1 | "
             "E5/1.5 C#5/.5 A4/2 | D5/.5 E5/.5 F5/1 A5/1.5 Bb5/.5 | A5/1 G5/1 E5/1.5 G5/.5 | "
             "F5/.5 E5/.5 D5/1 Bb4/1 D5/1 | C#5/1.5 E5/.5 A4/2")
    climb = ("Bb5/2 A5/1 G5/1 | F5/1.5 E5/.5 D5/2 | D5/.5 E5/.5 F5/.5 G5/.5 Bb5/1 A5/1 | A5/2 E5/1 C#5/1 | "
             "D6/2 C6/1 Bb5/1 | A5/1.5 G5/.5 F5/2 | G5/.5 F5/.5 E5/.5 D5/.5 Bb4/1 D5/1 | C#5/2 E5/1 G5/1")
    clarinet = song.part("Clarinet", 71, volume=118, pan=72, reverb=60)
    clarinet.melody({"A": theme, "B": climb, "outro": "D5/4 | D5/4 | C#5/4 | E5/2 G5/2"}, velocity=96)
    clarinet.melody({"A2": theme}, transpose=-12, velocity=88)
    song.part("Flute", 73, volume=96, pan=84, reverb=70).melody({"A2": theme, "B": climb}, velocity=84)
    song.part("Pizzicato", 45, volume=110, pan=44).arpeggio([0, 2, 3, 2, 1, 2, 3, 2], 0.5, low=50, velocity=84,
                                                    gate=0.6)
    song.part("Strings", 49, volume=90, pan=58, reverb=70).pad(low=53, high=70, velocity=62)
    song.part("Bass", 32, volume=110).bass("R/1.5 R/.5 5/1 8/1", low=36, velocity=90, gate=0.8)
    song.part("Timpani", 47, volume=88).grid({}, where={"intro", "B", "outro"}, low=38,
                                             first={"R": "X..............."},
                                             last={"R": "........oooooxxX"})
    song.part("Percussion", volume=86).grid({KICK: "o.......o.......", MARACAS: "o.o.o.o.o.o.o.o."},
                                           where={"A", "A2", "B"}, level=0.9)
    return song


def dialogue():
    """Story dialogue: A minor at a walking pace, piano under a cello, then a violin."""
    verse = "Am | F | C | G | Am | F | Dm | E"
    song = Song("Dialogue", 76, {
        "A": verse, "A2": verse,
        "B": "F | G | Em | Am | Dm | G | Esus4 E | E7",
    }, ["A", "B", "A2"], key=(0, True), seed=11)
    low_line = ("A3/1 C4/1 E4/2 | F4/1.5 E4/.5 C4/2 | G4/1.5 F4/.5 E4/1 D4/1 | D4/3 r/1 | "
                "A3/1 C4/1 E4/1.5 A4/.5 | A4/1.5 G4/.5 F4/1 C4/1 | D4/1 F4/1 A4/1 F4/1 | B3/1 E4/1 G#4/2")
    high_line = ("C5/1.5 A4/.5 F5/2 | D5/1.5 B4/.5 G5/2 | G5/1 E5/1 B4/2 | C5/1.5 B4/.5 A4/2 | "
                 "F5/1.5 E5/.5 D5/1 A4/1 | B4/1.5 D5/.5 G5/2 | A5/2 G#5/2 | B5/1 G#5/1 E5/1 D5/1")
    song.part("Cello", 42, volume=120, pan=50, reverb=60).melody({"A": low_line, "A2": low_line}, velocity=96)
    violin = song.part("Violin", 40, volume=100, pan=78, reverb=70)
    violin.melody({"B": high_line}, velocity=90)
    violin.melody({"A2": low_line}, transpose=12, velocity=82)
    song.part("Piano", 0, volume=104, pan=64, reverb=50).arpeggio([0, 2, 3, 4, 5, 4, 3, 2], 0.5, low=45,
                                                                  velocity=70, gate=1.6)
    song.part("Strings", 49, volume=86, pan=70, reverb=70).pad(low=55, high=72, velocity=60)
    return song


def battle():
    """An ordinary battle: E minor at 144, trumpet over driving strings, synth bass and drums."""
    fight = "Em | C | D | Bm | Em | C | Am | B7"
    song = Song("Battle", 144, {
        "intro": "Em | Em | C | B7",
        "A": fight, "A2": fight,
        "B": "C | D | Em | Em | C | D | B | B7",
        "outro": "Am | C | B | B7",
    }, ["intro", "A", "A2", "B", "A", "outro"], key=(1, True), seed=12)
    theme = ("E5/1.5 B4/.5 E5/.5 F#5/.5 G5/1 | G5/.5 F#5/.5 E5/1 C5/1 E5/1 | F#5/1.5 A5/.5 D5/1 F#5/1 | "
             "F#5/2 D5/1 B4/1 | E5/1.5 B4/.5 E5/.5 F#5/.5 G5/1 | G5/1.5 E5/.5 C5/1 E5/1 | "
             "A5/1 G5/.5 F#5/.5 E5/1 C5/1 | D#5/1.5 F#5/.5 B4/2")
    bridge = ("G5/1.5 E5/1.5 C5/1 | A5/1.5 F#5/1.5 D5/1 | B5/1.5 G5/1.5 E5/1 | G5/.5 F#5/.5 E5/.5 D5/.5 E5/2 | "
              "C6/1.5 B5/.5 G5/1 E5/1 | D6/1.5 C6/.5 A5/1 F#5/1 | F#5/2 D#5/2 | A5/1 F#5/1 D#5/1 B4/1")
    song.part("Trumpet", 56, volume=96, pan=70, reverb=45).melody(
        {"A": theme, "A2": theme, "B": bridge, "outro": "E5/4 | E5/4 | D#5/4 | -/2 F#5/2"}, velocity=92, gate=0.9)
    song.part("Horn", 60, volume=90, pan=52, reverb=50).melody({"A2": theme, "B": bridge}, transpose=-12,
                                                                velocity=84, gate=0.9)
    brass = song.part("Brass", 61, volume=84, pan=40, reverb=40)
    brass.hits("X/.5 r/1 x/.5 r/2", where={"intro", "outro"}, low=52, high=71, velocity=88, gate=0.7)
    brass.hits("x/1.5 x/1.5 x/1", where={"B"}, low=52, high=71, velocity=72, gate=0.8)
    song.part("Strings", 48, volume=84, pan=84, reverb=40).arpeggio([0, 0, 2, 0, 1, 0, 2, 0], 0.5, low=52,
                                                                    velocity=76, gate=0.5)
    song.part("Synth bass", 38, volume=100).bass("R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 8/.5 R/.5", low=33,
                                                 velocity=90, gate=0.7)
    song.part("Timpani", 47, volume=92).grid({"R": "X.......x......."}, where={"intro"}, low=40,
                                             last={"R": "X.......oooxxxXX"})
    drums = song.part("Drums", volume=100, reverb=30)
    groove = {KICK: "X.....x.x.......", SNARE: "....X.......X...", CLOSED_HAT: "x.x.x.x.x.x.x.xo"}
    drums.grid({KICK: "X...X...X...X...", CLOSED_HAT: "x.x.x.x.x.x.x.x."}, where={"intro"}, last=TOM_FILL)
    drums.grid(groove, where={"A", "A2", "outro"}, first=CRASH_IN, last=TOM_FILL)
    drums.grid({KICK: "X..x..x.X..x..x.", SNARE: "....X.......X...", RIDE: "x.x.x.x.x.x.x.x."},
               where={"B"}, first=CRASH_IN, last=TOM_FILL)
    return song


def hub():
    """The ward between days: an E minor waltz for music box and celesta over a falling inner line."""
    song = Song("Ward", 80, {
        "A": "Em | EmM7 | Em7 | Em6 | Cmaj7 | Am | F#m7b5 | B7",
        "B": "Am | Em | Am | B7 | C | Cm | Em | B7",
        "A2": "Em | EmM7 | Em7 | Em6 | Cmaj7 | Am | F#m7b5 | B7",
        "coda": "Em | Em | Cmaj7 | Cmaj7 | Am | Am | B7 | B7",
    }, ["A", "B", "A2", "coda"], beats=3, key=(1, True), seed=13)
    tune = ("E5/1 G5/1 B5/1 | D#6/2 B5/1 | D6/2 B5/1 | C#6/2 G5/1 | E5/1 G5/1 B5/1 | C6/2 A5/1 | "
            "A5/1.5 G5/.5 F#5/1 | F#5/1 D#5/1 B4/1")
    music_box = song.part("Music box", 10, volume=127, pan=70, reverb=80)
    music_box.melody({
        "A": tune, "A2": tune,
        "B": "C6/1.5 B5/.5 A5/1 | B5/1.5 A5/.5 G5/1 | A5/1 C6/1 E6/1 | D#6/2 r/1 | "
             "E6/1.5 D6/.5 C6/1 | Eb6/1.5 D6/.5 C6/1 | B5/1 G5/1 E5/1 | F#5/1 A5/1 D#5/1",
        "coda": "B5/3 | -/2 r/1 | B5/2 G5/1 | E5/3 | C6/2 A5/1 | E5/3 | D#5/2 F#5/1 | B4/2 r/1",
    }, velocity=100)
    song.part("Celesta", 8, volume=92, pan=48, reverb=80).melody({"A2": tune}, transpose=-12, velocity=74)
    song.part("Celesta chords", 8, volume=96, pan=40, reverb=80).hits("r/1 x/1 x/1", low=62, high=78,
                                                                      velocity=60, gate=0.6)
    song.part("Pizzicato", 45, volume=104, pan=56, reverb=70).bass("R/1 r/2", low=40, velocity=82)
    song.part("Choir pad", 91, volume=80, pan=80, reverb=90).pad(where={"B", "A2"}, low=52, high=69, velocity=56)
    return song


def boss():
    """A boss battle: C minor at 160, brass and choir over tremolo strings, guitar and heavy drums."""
    assault = "Cm | Ab | Fm | G | Cm | Ab | Db | G7"
    surge = "Ab | Bb | Eb | Cm | Fm | Db | G | G7"
    song = Song("Boss", 160, {
        "intro": "Cm | Cm | Ab | G",
        "A": assault, "B": surge,
        "C": "Fm | Cm | Fm | G | Fm | Cm | Db | G",
        "outro": "Ab | Db | G | G7",
    }, ["intro", "A", "B", "A", "C", "B", "outro"], key=(-3, True), seed=14)
    brass = song.part("Brass", 61, volume=100, pan=60, reverb=45)
    brass.melody({
        "A": "C5/1.5 G4/.5 C5/.5 D5/.5 Eb5/1 | Eb5/1.5 C5/.5 Ab4/2 | F5/1 Eb5/.5 D5/.5 C5/2 | B4/1.5 D5/.5 G5/2 | "
             "C5/1.5 G4/.5 C5/.5 D5/.5 Eb5/1 | Ab5/1.5 G5/.5 Eb5/1 C5/1 | F5/1.5 Db5/.5 Ab4/1 F5/1 | "
             "D5/1 F5/1 B4/1 G4/1",
        "B": "Ab5/2 G5/1 Eb5/1 | F5/2 D5/1 Bb4/1 | G5/2 Bb5/1 G5/1 | Eb5/1.5 D5/.5 C5/2 | "
             "Ab5/2 G5/1 F5/1 | F5/1.5 Ab5/.5 F5/1 Db5/1 | D5/1.5 B4/.5 G4/1 B4/1 | B4/1 D5/1 F5/1 G5/1",
        "outro": "Ab5/2 Eb5/2 | F5/2 Db5/2 | D5/2 B4/2 | G4/1 B4/1 D5/1 F5/1",
    }, velocity=96, gate=0.92)
    choir = song.part("Choir", 52, volume=88, pan=76, reverb=80)
    choir.melody({"C": "C5/4 | C5/2 Eb5/2 | F5/4 | D5/2 B4/2 | Ab5/4 | G5/4 | F5/2 Ab5/2 | G5/4"}, velocity=84)
    choir.pad(where={"B"}, low=55, high=72, velocity=62)
    song.part("Tremolo strings", 44, volume=82, pan=36, reverb=50).pad(low=48, high=67, velocity=70)
    guitar = song.part("Guitar", 30, volume=66, pan=90, reverb=20)
    chug = "R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 R/.5"
    for step in (chug, chug.replace("R", "5")):
        guitar.bass(step, where={"intro", "A", "B", "outro"}, low=40, velocity=80, gate=0.5)
    song.part("Bass", 34, volume=100).bass("R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 8/.5 R/.5", low=28, velocity=92,
                                           gate=0.8)
    song.part("Timpani", 47, volume=96).grid({"R": "X.......X......."}, where={"intro", "C"}, low=36,
                                             last={"R": "X...X...oooxxxXX"})
    drums = song.part("Drums", volume=104, reverb=30)
    drive = {KICK: "X.x.X.x.X.x.X.x.", SNARE: "....X.......X...", CLOSED_HAT: "x.x.x.x.x.x.x.x."}
    drums.grid({KICK: "X...X...X...X...", FLOOR_TOM: "..x...x...x...xx"}, where={"intro"}, last=TOM_FILL)
    drums.grid(drive, where={"A", "outro"}, first=CRASH_IN, last=TOM_FILL)
    drums.grid({**drive, CLOSED_HAT: "................", RIDE: "x.x.x.x.x.x.x.x."}, where={"B"},
               first=CRASH_IN, last=TOM_FILL)
    drums.grid({KICK: "X.......x.x.....", SNARE: "........X.......", RIDE: "x...x...x...x..."}, where={"C"},
               first=CRASH_IN, last=TOM_FILL)
    return song


def dialogue_a():
    """The prologue and the sea of consciousness: D Lydian, harp and pads, a distant flute."""
    drift = "Dmaj7 | E/D | Dmaj7 | E/D | Bm | Gmaj7 | Em7 | A7sus4"
    song = Song("Sea of consciousness", 72, {
        "A": drift, "A2": drift,
        "B": "Gmaj7 | A/G | F#m7 | Bm7 | Gmaj7 | A/G | Bbmaj7 | A7sus4",
    }, ["A", "B", "A2"], key=(2, False), seed=15)
    tune = ("A5/3 F#5/1 | G#5/2 B5/1 E5/1 | C#6/2 A5/1 F#5/1 | E5/1.5 G#5/.5 B5/2 | D6/2 C#6/1 B5/1 | "
            "B5/1.5 A5/.5 F#5/2 | G5/1.5 F#5/.5 E5/1 D5/1 | E5/3 r/1")
    song.part("Flute", 73, volume=104, pan=74, reverb=90).melody({
        "A": tune,
        "B": "D6/2 B5/2 | C#6/2 E6/1 C#6/1 | A5/1.5 F#5/.5 C#6/2 | D6/3 r/1 | B5/2 G5/1 F#5/1 | "
             "E5/2 A5/1 C#6/1 | D6/2 A5/1 F5/1 | E5/2 D5/2",
    }, velocity=88)
    song.part("Vibraphone", 11, volume=104, pan=54, reverb=90).melody({"A2": tune}, transpose=-12, velocity=84)
    song.part("Harp", 46, volume=110, pan=40, reverb=80).arpeggio([0, 1, 2, 3, 4, 5, 4, 3], 0.5, low=50,
                                                                 velocity=76, gate=3.0)
    song.part("Warm pad", 89, volume=96, pan=64, reverb=90).pad(low=50, high=69, velocity=64)
    song.part("Halo pad", 94, volume=80, pan=90, reverb=100).pad(where={"B"}, low=62, high=81, velocity=56)
    song.part("Contrabass", 43, volume=96, pan=60, reverb=70).bass("R/4", low=33, velocity=72, gate=1.0)
    return song


def dialogue_b():
    """Betrayal, the war witch, illusions: G minor over a falling bass, cello and choir."""
    lament = "Gm | Gm/F | Eb | D | Cm | Eb | Am7b5 | D7"
    song = Song("Betrayal", 76, {
        "A": lament, "A2": lament,
        "B": "Cm | Ab | Eb | Bb | Cm | Ab | D | D7",
    }, ["A", "B", "A2"], key=(-2, True), seed=16)
    cello_line = ("G3/1 Bb3/1 D4/2 | D4/1.5 C4/.5 Bb3/2 | G4/2 Eb4/1 Bb3/1 | A3/2 F#3/2 | Eb4/1.5 D4/.5 C4/2 | "
                  "G4/1.5 F4/.5 Eb4/1 Bb3/1 | C4/2 Eb4/1 A3/1 | F#3/2 A3/1 C4/1")
    song.part("Cello", 42, volume=100, pan=46, reverb=60).melody({"A": cello_line, "A2": cello_line}, velocity=86)
    song.part("Voices", 53, volume=80, pan=78, reverb=85).melody({"A2": cello_line}, transpose=12, velocity=70)
    song.part("Choir", 52, volume=90, pan=70, reverb=85).melody({
        "B": "C5/2 Eb5/2 | Eb5/2 C5/1 Ab4/1 | Bb4/2 G4/1 Bb4/1 | D5/2 F5/2 | G5/2 Eb5/1 C5/1 | "
             "Ab5/2 Eb5/1 C5/1 | F#5/2 D5/1 A4/1 | C5/2 A4/1 F#4/1",
    }, velocity=80)
    song.part("Strings", 48, volume=80, pan=30, reverb=70).pad(low=48, high=67, velocity=62)
    song.part("Tremolo strings", 44, volume=64, pan=96, reverb=70).pad(where={"B"}, low=55, high=74, velocity=52)
    song.part("Choir pad", 91, volume=60, pan=60, reverb=90).pad(where={"B", "A2"}, low=60, high=79, velocity=44)
    song.part("Contrabass", 43, volume=88, pan=56, reverb=60).bass("R/4", low=36, velocity=72, gate=1.0)
    song.part("Timpani", 47, volume=84).grid({}, low=36, first={"R": "X" + "." * 31},
                                             last={"R": "." * 24 + "oooxxxXX"})
    return song


def dialogue_c():
    """Escaping through corridors and space hubs: A minor at 112, pulsing synths, cold pads."""
    run = "Am | Fmaj7 | G | Em7 | Am | Fmaj7 | Dm7 | Esus4 E"
    song = Song("Corridors", 112, {
        "intro": "Am | Am | Fmaj7 | Esus4",
        "A": run, "A2": run,
        "B": "Fmaj7 | G | Am | Em | Fmaj7 | Bbmaj7 | Esus4 | E",
        "outro": "Am | Fmaj7 | Dm7 | Esus4 E",
    }, ["intro", "A", "B", "A2", "outro"], key=(0, True), seed=17)
    signal = ("E5/1.5 A4/.5 B4/1 C5/1 | A4/1.5 C5/.5 E5/2 | D5/1.5 B4/.5 G4/1 B4/1 | G4/2 B4/1 D5/1 | "
              "E5/1.5 A4/.5 B4/1 C5/1 | F5/1.5 E5/.5 C5/2 | D5/1 F5/1 A4/1 C5/1 | A4/2 G#4/2")
    song.part("Saw lead", 81, volume=92, pan=64, reverb=70).melody({
        "A": signal, "A2": signal,
        "B": "C5/1 E5/1 A5/2 | G5/1.5 D5/.5 B4/2 | C5/1.5 E5/.5 A5/2 | G5/2 E5/1 B4/1 | A5/2 E5/2 | "
             "F5/1.5 D5/.5 A5/2 | A4/2 B4/2 | G#4/2 B4/1 E5/1",
    }, velocity=96, gate=0.9)
    song.part("Crystal", 98, volume=84, pan=88, reverb=90).melody({"A2": signal}, transpose=12, velocity=70)
    song.part("Square arpeggio", 80, volume=70, pan=36, reverb=60).arpeggio([0, 1, 2, 3], 0.25, low=57,
                                                                            velocity=60, gate=0.5)
    song.part("Polysynth pad", 90, volume=92, pan=80, reverb=80).pad(low=52, high=71, velocity=66)
    song.part("Synth bass", 39, volume=112).bass("R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 R/.5 R/.5", low=36, velocity=96,
                                                gate=0.5)
    drums = song.part("Drums", volume=96, reverb=40)
    pulse = {KICK: "o...o...o...o...", CLOSED_HAT: "..o...o...o...o."}
    drums.grid(pulse, where={"intro", "outro"})
    drums.grid({KICK: "x...x...x...x...", CLOSED_HAT: "oooxoooxoooxooox", CLAP: "....x.......x..."},
               where={"A", "B", "A2"}, last={KICK: "x...x...x...x.x.", CLAP: "....x.......xxxx"})
    return song


TRACKS = [("map", tower_map), ("dialogue", dialogue), ("battle", battle), ("hub", hub), ("boss", boss),
          ("dialogue_a", dialogue_a), ("dialogue_b", dialogue_b), ("dialogue_c", dialogue_c)]
