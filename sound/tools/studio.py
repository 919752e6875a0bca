"""Turns one source file into finished Ogg files."""

import re
import runpy
import subprocess
import zlib
from fractions import Fraction

import numpy as np
from scipy import ndimage, signal

import synth
from synth import RATE

# As heard, that is at the catalogue's volume: an effect's loudest moment and a track's average, in dBFS.
EFFECT_LOUDNESS = -19
TRACK_LOUDNESS = -26
MOMENT = round(0.15 * RATE)
CEILING = 0.85
SILENCE = 0.003


def _power(samples):
    """Leaves out the bass, which neither ears nor phones make much of."""
    return signal.sosfilt(signal.butter(1, 150, "high", fs=RATE, output="sos"), samples, axis=0) ** 2


def _loudest_moment(samples):
    return np.sqrt(ndimage.uniform_filter1d(_power(np.pad(samples, MOMENT)), MOMENT).max())


def _write(samples, loudness, target, volume, file):
    """Brings the sound to the target as heard at `volume`, rounding off peaks that would not fit."""
    ceiling = CEILING / max(volume, 1)
    gain = min(10 ** (target / 20) / volume / loudness, 3 * ceiling / np.abs(samples).max())
    samples = ceiling * np.tanh(samples * gain / ceiling)
    channels = "2" if samples.ndim == 2 else "1"
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", channels, "-", "-c", "2", "-C", "4", file],
                   input=samples.astype(np.float32).tobytes(), check=True)


def _trim(sound):
    heard = np.flatnonzero(np.abs(sound.samples) > SILENCE * np.abs(sound.samples).max())
    kept = np.pad(sound.samples[heard[0]:heard[-1]], (0, round(0.02 * RATE)))
    return synth.Sound(kept).high(30).samples


def render_sheet(source, volumes, folder):
    def effect(name, make, level=0):
        name = "SE_" + name
        synth.seed(zlib.crc32(name.encode()))
        sound = make()
        samples = sound.samples if sound.exact else _trim(sound)
        _write(samples, _loudest_moment(samples), EFFECT_LOUDNESS + level, volumes[name], folder / f"{name}.ogg")

    words = {name: value for name, value in vars(synth).items() if not name.startswith("_")}
    runpy.run_path(str(source), {**words, "effect": effect})


def _seconds(abc):
    """The written length of a tune without repeats. Every voice must have as many bars."""
    bars = {voice.count("|") for voice in re.split(r"^V:", abc, flags=re.M)[1:]}
    if len(bars) != 1:
        raise ValueError(f"the voices differ in length: {sorted(bars)} bars")
    metre = Fraction(re.search(r"^M:(\S+)", abc, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", abc, re.M).groups()
    return bars.pop() * metre / Fraction(beat) * 60 / int(tempo)


def render_track(source, volumes, folder):
    abc = source.read_text(encoding="utf-8")
    samples = synth.wrap(synth.perform(abc), round(_seconds(abc) * RATE))
    _write(samples, np.sqrt(_power(samples).mean()), TRACK_LOUDNESS, volumes[source.stem],
           folder / f"{source.stem}.ogg")
