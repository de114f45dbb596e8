"""The companion's voice clips, spoken by espeak-ng, as 44.1 kHz mono 16-bit WAV."""
import os
import shutil
import struct
import subprocess
import tempfile
import wave

from .effects import RATE, write_wav

LINES = [("voice_0.wav", "哥哥...累了就睡一会吧..."), ("voice_1.wav", "我会照顾你的，哥哥...")]

# Mandarin in a female variant, pitched up and unhurried: a soft, tired sister's voice.
SPEAK = ["-v", "cmn+f4", "-p", "72", "-s", "155", "-a", "110"]


def _read(path):
    with wave.open(path) as clip:
        assert clip.getsampwidth() == 2 and clip.getnchannels() == 1
        count = clip.getnframes()
        return clip.getframerate(), list(struct.unpack(f"<{count}h", clip.readframes(count)))


def _resample(samples, source_rate):
    """Linear interpolation to RATE, for machines without sox."""
    step = source_rate / RATE
    out = []
    for n in range(int((len(samples) - 1) / step)):
        position = n * step
        i = int(position)
        out.append(samples[i] + (position - i) * (samples[i + 1] - samples[i]))
    return out


def _trim(samples, margin=0.01):
    """Without the silence espeak-ng leaves around the words, keeping `margin` seconds each side."""
    floor = 0.01 * max(abs(s) for s in samples)
    loud = [i for i, s in enumerate(samples) if abs(s) > floor]
    pad = int(margin * RATE)
    return samples[max(0, loud[0] - pad):loud[-1] + pad]


def make_voices(folder):
    """Writes the clips; without espeak-ng it says so and leaves the committed clips alone."""
    espeak = shutil.which("espeak-ng")
    if not espeak:
        print("espeak-ng not found: keeping the voice clips already in", folder)
        return []
    sox = shutil.which("sox")
    written = []
    with tempfile.TemporaryDirectory() as scratch:
        for name, text in LINES:
            spoken = os.path.join(scratch, "spoken.wav")
            subprocess.run([espeak, *SPEAK, "-w", spoken, text], check=True)
            if sox:  # a better resampler, and a gentle low-pass to soften the synthetic buzz
                converted = os.path.join(scratch, "converted.wav")
                subprocess.run([sox, "-R", spoken, "-b", "16", converted, "rate", "-v", str(RATE),
                                "lowpass", "6000"], check=True)
                samples = _read(converted)[1]
            else:
                rate, samples = _read(spoken)
                samples = _resample(samples, rate)
            write_wav(os.path.join(folder, name), _trim(samples), fade_in=0.005, fade_out=0.08)
            written.append(name)
    return written
