"""Pieces of the audio generator: MIDI writing, the score model, the tracks, effects and voices."""
