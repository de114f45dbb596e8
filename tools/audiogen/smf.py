"""Standard MIDI Files (format 1) written byte by byte."""
import struct

TICKS_PER_BEAT = 480

# Events at the same tick: note-offs first (a repeated note must stop before it restarts), then
# settings, then note-ons.
_NOTE_OFF, _SETTING, _NOTE_ON = 0, 1, 2


def _varlen(value):
    """A MIDI variable-length quantity: seven bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name):
        self._events = []  # (tick, order, sequence, bytes)
        self._notes = []   # (channel, key, tick, length, velocity)
        self.meta(0, 0x03, name.encode("utf-8"))

    def _add(self, tick, order, data):
        self._events.append((tick, order, len(self._events), data))

    def meta(self, tick, kind, data):
        self._add(tick, _SETTING, bytes([0xFF, kind]) + _varlen(len(data)) + data)

    def tempo(self, tick, bpm):
        self.meta(tick, 0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])

    def time_signature(self, tick, beats, denominator=4):
        self.meta(tick, 0x58, bytes([beats, denominator.bit_length() - 1, 24, 8]))

    def key_signature(self, tick, sharps, minor):
        self.meta(tick, 0x59, struct.pack(">bB", sharps, 1 if minor else 0))

    def program(self, tick, channel, program):
        self._add(tick, _SETTING, bytes([0xC0 | channel, program]))

    def control(self, tick, channel, number, value):
        self._add(tick, _SETTING, bytes([0xB0 | channel, number, value]))

    def note(self, tick, length, channel, key, velocity):
        self._notes.append((channel, key, tick, length, velocity))

    def _note_events(self):
        """Note-ons and offs, each note cut short where the same key strikes again: a synthesizer
        pairs a note-off with the key, so an overlap would silence the newer note early."""
        events = []
        notes = sorted(self._notes)
        for i, (channel, key, tick, length, velocity) in enumerate(notes):
            following = notes[i + 1] if i + 1 < len(notes) else None
            if following and following[:2] == (channel, key):
                length = min(length, following[2] - tick)
            if length > 0:
                events.append((tick, _NOTE_ON, i, bytes([0x90 | channel, key, velocity])))
                events.append((tick + length, _NOTE_OFF, i, bytes([0x80 | channel, key, 0])))
        return events

    def chunk(self, end_tick):
        """The MTrk chunk, closed by its end-of-track at `end_tick` so every track loops together."""
        body = bytearray()
        now = 0
        for tick, _, _, data in sorted(self._events + self._note_events()):
            if tick > end_tick:
                raise ValueError(f"event at tick {tick} after the end {end_tick}")
            body += _varlen(tick - now) + data
            now = tick
        body += _varlen(end_tick - now) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, end_tick):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as out:
        out.write(header + b"".join(track.chunk(end_tick) for track in tracks))
