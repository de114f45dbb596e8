"""The tracks as the game ships them: each score written as General MIDI, played by FluidSynth with
Debian's TimGM6mb soundfont and encoded as Ogg Vorbis by sox. The game plays the Ogg files, since a
running synthesiser with its soundfont would cost the game more memory than everything else it holds."""
import os
import shutil
import subprocess
import tempfile

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
GAIN = "0.5"  # FluidSynth's output gain: the loudest track peaks near half of full scale
QUALITY = "1"  # Vorbis quality: about 64 kbit/s, plenty for synthesised General MIDI


def render_tracks(folder, tracks):
    """Writes NAME.ogg for each (name, compose) in `tracks`; without the tools it says so and leaves the
    committed files alone. Returns the names written."""
    tools = [shutil.which("fluidsynth"), shutil.which("sox")]
    if not all(tools) or not os.path.exists(SOUNDFONT):
        print("fluidsynth, sox or the TimGM6mb soundfont not found: keeping the tracks already in", folder)
        return []
    fluidsynth, sox = tools
    written = []
    with tempfile.TemporaryDirectory() as scratch:
        midi, wav = os.path.join(scratch, "track.mid"), os.path.join(scratch, "track.wav")
        for name, compose in tracks:
            song = compose()
            song.write(midi)
            subprocess.run([fluidsynth, "-ni", "-g", GAIN, "-r", "44100", "-F", wav, SOUNDFONT, midi],
                           check=True, stdout=subprocess.DEVNULL)
            file = name + ".ogg"
            # Cut at the last bar's end, without the synthesiser's fading tail, so the loop keeps time.
            subprocess.run([sox, wav, "-C", QUALITY, os.path.join(folder, file), "trim", "0", f"{song.seconds:.3f}"],
                           check=True)
            print(f"{file}: {len(song.bars)} bars at {song.tempo} bpm, {song.seconds:.1f} s")
            written.append(file)
    return written
