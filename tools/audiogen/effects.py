"""The four sound effects, synthesised sample by sample, and 16-bit mono WAV writing."""
import math
import random
import struct
import wave

RATE = 44100
PEAK = 10 ** (-3 / 20)  # -3 dBFS


def write_wav(path, samples, fade_in=0.002, fade_out=0.02):
    """Normalised to PEAK, with short fades so neither end clicks."""
    count = len(samples)
    ins, outs = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    faded = [s * min(1.0, i / ins, (count - 1 - i) / outs) for i, s in enumerate(samples)]
    scale = PEAK * 32767 / (max(abs(s) for s in faded) or 1.0)
    frames = b"".join(struct.pack("<h", round(s * scale)) for s in faded)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def _frames(seconds):
    return int(seconds * RATE)


def _bell(out, start, frequency, level, decay, partials=((1, 1.0), (2, 0.3), (3, 0.12))):
    """A struck tone from `start` seconds, its partials dying away together."""
    first = _frames(start)
    for i in range(len(out) - first):
        t = i / RATE
        envelope = level * min(1.0, t / 0.003) * math.exp(-t / decay)
        out[first + i] += envelope * sum(a * math.sin(2 * math.pi * frequency * k * t) for k, a in partials)


class _BandPass:
    """A state-variable filter; `run` takes one sample and the centre frequency for it."""

    def __init__(self, damping):
        self.damping = damping
        self.low = self.band = 0.0

    def run(self, sample, centre):
        f = 2 * math.sin(math.pi * min(centre, RATE / 6) / RATE)
        high = sample - self.low - self.damping * self.band
        self.band += f * high
        self.low += f * self.band
        return self.band


def card():
    """A soft whoosh rising into a two-note chime."""
    rng = random.Random(21)
    out = [0.0] * _frames(0.45)
    whoosh = _BandPass(0.6)
    span = _frames(0.26)
    for i in range(span):
        x = i / span
        out[i] += 0.7 * math.sin(math.pi * x) ** 2 * whoosh.run(rng.uniform(-1, 1), 500 * 7 ** x)
    _bell(out, 0.11, 1318.5, 0.35, 0.10)  # E6
    _bell(out, 0.16, 1975.5, 0.28, 0.09)  # B6
    return out


def armour():
    """A metallic clank: inharmonic partials over a dull knock, and a lighter rattle after it."""
    rng = random.Random(22)
    out = [0.0] * _frames(0.4)
    partials = ((380, 1.0, 0.09), (1023, 0.8, 0.07), (1560, 0.6, 0.05), (2340, 0.5, 0.04),
                (3170, 0.35, 0.03), (4420, 0.25, 0.02))
    for start, level, stretch in ((0.0, 1.0, 1.0), (0.07, 0.45, 1.06)):
        first = _frames(start)
        for i in range(len(out) - first):
            t = i / RATE
            ring = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * stretch * t) for f, a, d in partials)
            knock = 1.2 * math.exp(-t / 0.03) * math.sin(2 * math.pi * 110 * t)
            scrape = rng.uniform(-1, 1) * math.exp(-t / 0.006)
            out[first + i] += level * min(1.0, t / 0.001) * (ring + knock + scrape)
    return out


def death():
    """A low thud sinking in pitch while a dark crackle dissolves after it."""
    rng = random.Random(23)
    out = [0.0] * _frames(0.6)
    phase = 0.0
    smooth = [0.0, 0.0]  # two one-pole low-passes in a row
    grain = 0.0
    for i in range(len(out)):
        t = i / RATE
        phase += 2 * math.pi * (38 + 112 * math.exp(-t / 0.12)) / RATE
        thud = min(1.0, t / 0.005) * math.exp(-t / 0.18) * (math.sin(phase) + 0.3 * math.sin(2 * phase))
        if i % _frames(0.006) == 0:  # the crackle comes in grains a few milliseconds long
            grain = 1.0 if rng.random() < 0.4 else 0.2
        pull = 1 - math.exp(-2 * math.pi * (1800 * math.exp(-t / 0.2) + 120) / RATE)
        smooth[0] += pull * (grain * rng.uniform(-1, 1) - smooth[0])
        smooth[1] += pull * (smooth[0] - smooth[1])
        out[i] = thud + 4 * smooth[1] * min(1.0, t / 0.08) * math.exp(-t / 0.2)
    return out


def reward():
    """A rising C major arpeggio of bright bells with high sparkles over it."""
    rng = random.Random(24)
    out = [0.0] * _frames(0.55)
    for n, frequency in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):  # C6 E6 G6 C7
        _bell(out, n * 0.06, frequency, 0.5, 0.14)
    for _ in range(14):
        _bell(out, rng.uniform(0.12, 0.42), rng.uniform(3000, 6000), rng.uniform(0.04, 0.1), 0.025,
              partials=((1, 1.0),))
    return out


EFFECTS = [("effect_card.wav", card), ("effect_armour.wav", armour), ("effect_death.wav", death),
           ("effect_reward.wav", reward)]
