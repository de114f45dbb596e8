"""A song as a form of sections, each a run of bars with chords, and the parts that play over it.

Chord bars are written "Am | F | Esus4 E": bars split by "|", two chords in a bar share it evenly.
Lines of notes are written "E5/1.5 D5/.5 r/1 -/1 | ...": a pitch or a rest (r) with its length in
beats; "-" holds the previous note on. Each bar of a line must fill its bar exactly.
"""
import random
import re

from . import smf

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "5": (0, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "mM7": (0, 3, 7, 11),
    "m6": (0, 3, 7, 9), "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
}

DRUMS = 9  # General MIDI's percussion channel (the tenth)


def _semitones(name):
    """Semitones of a letter with accidentals above C, unreduced ("B#" is 12)."""
    return _LETTERS[name[0]] + name.count("#") - name.count("b")


def note_number(name):
    match = re.fullmatch(r"([A-G][#b]*)(-?\d)", name)
    if not match:
        raise ValueError(f"not a note: {name}")
    return 12 * (int(match[2]) + 1) + _semitones(match[1])


def lowest_at_or_above(pitch_class, low):
    return low + (pitch_class - low) % 12


class Chord:
    def __init__(self, symbol):
        match = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in _QUALITIES:
            raise ValueError(f"not a chord: {symbol}")
        self.symbol = symbol
        self.root = _semitones(match[1]) % 12
        self.bass = _semitones(match[3]) % 12 if match[3] else self.root
        self.classes = sorted({(self.root + step) % 12 for step in _QUALITIES[match[2]]})

    def tones(self, low, count=12):
        """The bass at or above `low`, then the chord's tones upwards from it."""
        first = lowest_at_or_above(self.bass, low)
        out = [first]
        note = first + 1
        while len(out) < count:
            if note % 12 in self.classes:
                out.append(note)
            note += 1
        return out

    def voicing(self, low, high, previous):
        """Close position within low..high, moving as little as possible from `previous`."""
        options = []
        for turn in range(len(self.classes)):
            order = self.classes[turn:] + self.classes[:turn]
            notes = [lowest_at_or_above(order[0], low)]
            for pitch_class in order[1:]:
                notes.append(lowest_at_or_above(pitch_class, notes[-1] + 1))
            if notes[-1] <= high:
                options.append(notes)
        if not options:
            raise ValueError(f"{self.symbol} does not fit {low}..{high}")
        if not previous:
            middle = (low + high) / 2
            return min(options, key=lambda notes: abs(sum(notes) / len(notes) - middle))

        def distance(notes):
            return sum(min(abs(n - p) for p in previous) for n in notes) + \
                sum(min(abs(p - n) for n in notes) for p in previous)
        return min(options, key=distance)


def parse_line(text):
    """[(symbol, beats)] of a line of notes, one list per bar."""
    bars = []
    for bar in text.split("|"):
        tokens = []
        for token in bar.split():
            symbol, _, beats = token.partition("/")
            tokens.append((symbol, float(beats)))
        bars.append(tokens)
    return bars


class Bar:
    def __init__(self, label, first, last, chords):
        self.label = label
        self.first = first    # opens its section
        self.last = last      # closes its section
        self.chords = chords  # [(start beat, beats, Chord)]

    def chord_at(self, beat):
        return next(chord for start, beats, chord in reversed(self.chords) if start <= beat + 1e-9)


class Song:
    def __init__(self, title, tempo, sections, form, beats=4, key=(0, False), seed=1):
        self.title = title
        self.tempo = tempo
        self.beats = beats
        self.key = key
        self.rng = random.Random(seed)
        self.bars = []
        for label in form:
            rows = [row.split() for row in sections[label].split("|")]
            for i, symbols in enumerate(rows):
                share = beats / len(symbols)
                self.bars.append(Bar(label, i == 0, i == len(rows) - 1,
                                     [(k * share, share, Chord(s)) for k, s in enumerate(symbols)]))
        self.parts = []

    @property
    def bar_ticks(self):
        return self.beats * smf.TICKS_PER_BEAT

    @property
    def end_tick(self):
        return len(self.bars) * self.bar_ticks

    @property
    def seconds(self):
        return len(self.bars) * self.beats * 60 / self.tempo

    def part(self, name, program=None, volume=100, pan=64, reverb=40, chorus=0):
        """A part on its own channel; no program means the drum kit."""
        if program is None:
            channel = DRUMS
        else:
            used = {p.channel for p in self.parts}
            channel = next(c for c in range(16) if c != DRUMS and c not in used)
        part = Part(self, name, channel, program, volume, pan, reverb, chorus)
        self.parts.append(part)
        return part

    def write(self, path):
        conductor = smf.Track(self.title)
        conductor.tempo(0, self.tempo)
        conductor.time_signature(0, self.beats)
        conductor.key_signature(0, *self.key)
        smf.write(path, [conductor] + [p.track for p in self.parts], self.end_tick)


def _ticks(beats):
    return round(beats * smf.TICKS_PER_BEAT)


class Part:
    def __init__(self, song, name, channel, program, volume, pan, reverb, chorus):
        self.song = song
        self.channel = channel
        self.track = smf.Track(name)
        if program is not None:
            self.track.program(0, channel, program)
        for number, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self.track.control(0, channel, number, value)

    def _bars(self, where):
        for index, bar in enumerate(self.song.bars):
            if where is None or bar.label in where:
                yield index * self.song.bar_ticks, bar

    def _velocity(self, base, strong=False):
        return max(1, min(127, base + (6 if strong else 0) + self.song.rng.randint(-4, 4)))

    def note(self, tick, beats, key, velocity, gate=0.95):
        length = max(1, min(round(_ticks(beats) * gate), self.song.end_tick - tick))
        self.track.note(tick, length, self.channel, key, velocity)

    def pad(self, where=None, low=52, high=72, velocity=60):
        """Held chords; a chord that runs on over several bars is held as one."""
        spans = []  # [tick, beats, chord]
        for tick, bar in self._bars(where):
            for start, beats, chord in bar.chords:
                at = tick + _ticks(start)
                if spans and spans[-1][2].symbol == chord.symbol and spans[-1][0] + _ticks(spans[-1][1]) == at:
                    spans[-1][1] += beats
                else:
                    spans.append([at, beats, chord])
        previous = None
        for at, beats, chord in spans:
            previous = chord.voicing(low, high, previous)
            for key in previous:
                self.note(at, beats, key, self._velocity(velocity), gate=1.0)

    def arpeggio(self, pattern, step, where=None, low=48, velocity=70, gate=0.9):
        """Steps of `step` beats through the chord's tones: each entry indexes Chord.tones(low)."""
        steps = round(self.song.beats / step)
        for tick, bar in self._bars(where):
            for i in range(steps):
                index = pattern[i % len(pattern)]
                if index is None:
                    continue
                beat = i * step
                key = bar.chord_at(beat).tones(low)[index]
                self.note(tick + _ticks(beat), step, key, self._velocity(velocity, beat == 0), gate)

    def bass(self, pattern, where=None, low=33, velocity=80, gate=0.9):
        """A bar's pattern of chord steps: R the bass, 3 and 5 the next chord tones, 8 the octave."""
        (bar_pattern,) = parse_line(pattern)
        for tick, bar in self._bars(where):
            beat = 0.0
            for symbol, beats in bar_pattern:
                if symbol != "r":
                    tones = bar.chord_at(beat).tones(low)
                    key = {"R": tones[0], "3": tones[1], "5": tones[2], "8": tones[0] + 12}[symbol]
                    self.note(tick + _ticks(beat), beats, key, self._velocity(velocity, beat == 0), gate)
                beat += beats

    def hits(self, pattern, where=None, low=55, high=76, velocity=80, gate=0.8):
        """Whole chords struck on a bar's pattern: x strikes, X strikes harder, r rests."""
        (bar_pattern,) = parse_line(pattern)
        previous = None
        for tick, bar in self._bars(where):
            beat = 0.0
            for symbol, beats in bar_pattern:
                if symbol != "r":
                    previous = bar.chord_at(beat).voicing(low, high, previous)
                    accent = 14 if symbol == "X" else 0
                    for key in previous:
                        self.note(tick + _ticks(beat), beats, key, self._velocity(velocity + accent), gate)
                beat += beats

    def melody(self, lines, transpose=0, velocity=90, gate=0.97):
        """`lines` maps a section's label to its line, played wherever the section comes."""
        song = self.song
        for label, text in lines.items():
            bars = parse_line(text)
            starts = [i for i, bar in enumerate(song.bars) if bar.label == label and bar.first]
            length = sum(1 for bar in song.bars if bar.label == label) // len(starts)
            if len(bars) != length:
                raise ValueError(f"{song.title} {label}: {len(bars)} bars of melody for {length} bars")
            for number, bar in enumerate(bars):
                total = sum(beats for _, beats in bar)
                if abs(total - song.beats) > 1e-9:
                    raise ValueError(f"{song.title} {label} bar {number + 1} holds {total} beats")
            for start in starts:
                self._line(bars, start * song.bar_ticks, transpose, velocity, gate)

    def _line(self, bars, tick, transpose, velocity, gate):
        held = None  # [tick, beats, key, velocity]
        for bar in bars:
            beat = 0.0
            for symbol, beats in bar:
                at = tick + _ticks(beat)
                if symbol == "-":
                    held[1] += beats
                else:
                    if held:
                        self.note(held[0], held[1], held[2], held[3], gate)
                    held = None if symbol == "r" else \
                        [at, beats, note_number(symbol) + transpose, self._velocity(velocity, beat == 0)]
                beat += beats
            tick += self.song.bar_ticks
        if held:
            self.note(held[0], held[1], held[2], held[3], gate)

    def grid(self, patterns, where=None, first=None, last=None, low=41, level=1.0):
        """Strokes on an even grid, one string per key: X loud, x normal, o soft, . silent.

        A key "R" strikes the chord's bass at or above `low` (timpani). `first` adds strokes to a
        section's opening bar; `last` replaces the patterns in its closing bar (a fill)."""
        for tick, bar in self._bars(where):
            rows = list((last if bar.last and last else patterns).items())
            if bar.first and first:
                rows += first.items()
            for key, row in rows:
                step = self.song.beats / len(row)
                for i, mark in enumerate(row):
                    if mark == ".":
                        continue
                    beat = i * step
                    pitch = bar.chord_at(beat).tones(low)[0] if key == "R" else key
                    strength = {"X": 112, "x": 88, "o": 56}[mark]
                    self.note(tick + _ticks(beat), step, pitch, self._velocity(round(strength * level)), 0.9)
