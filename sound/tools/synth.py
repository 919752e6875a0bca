"""What the effect sheets are written in. Times are seconds, pitches hertz; a list is a curve over the sound."""

import os
import subprocess
import tempfile

import numpy as np
from scipy import signal

RATE = 44100
_random = np.random.RandomState(0)


def seed(number):
    _random.seed(number)


def rand(low, high):
    return _random.uniform(low, high)


def _count(seconds):
    return round(seconds * RATE)


def _time(count):
    return np.arange(count) / RATE


def _line(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def _pitch(points, count):
    return np.exp(_line(np.log(points), count))


def wrap(samples, count):
    """Folds what rings past `count` samples onto the beginning, as it sounds when played in a loop."""
    padding = [(0, -len(samples) % count)] + [(0, 0)] * (samples.ndim - 1)
    return np.pad(samples, padding).reshape(-1, count, *samples.shape[1:]).sum(axis=0)


class Sound:
    """Mono samples. `a + b` mixes and `a * 0.5` scales. Generators and filters give a peak of 1."""

    def __init__(self, samples, exact=False):
        self.samples = samples
        self.exact = exact

    def __len__(self):
        return len(self.samples)

    def __add__(self, other):
        mixed = np.zeros(max(len(self), len(other)))
        mixed[:len(self)] += self.samples
        mixed[:len(other)] += other.samples
        return Sound(mixed)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def full(self):
        return self * (1 / np.abs(self.samples).max())

    def at(self, *times):
        """The sound, begun at each of the times."""
        return mix(Sound(np.pad(self.samples, (_count(time), 0))) for time in times)

    def shape(self, *levels):
        """Follows evenly spaced levels, with both ends rounded off."""
        index = np.arange(len(self))
        edges = np.minimum(1, np.minimum(index / _count(0.002), index[::-1] / _count(0.008)))
        return self * (_line(levels, len(self)) * edges)

    def decay(self, seconds):
        index = np.arange(len(self))
        edges = np.minimum(1, np.minimum(index / _count(0.0005), index[::-1] / (len(self) / 5)))
        return self * (np.exp(-index / RATE / seconds) * edges)

    def cut(self, seconds):
        return Sound(self.samples[:_count(seconds)]).shape(1, 1, 1, 0)

    def reverse(self):
        return Sound(self.samples[::-1])

    def flutter(self, rate, depth=1):
        phase = np.cumsum(_pitch(rate, len(self))) / RATE
        return self * (1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * phase)))

    def grainy(self, rate, sharpness=2):
        """Wavers at random, about `rate` times a second."""
        return (self * _line(_random.rand(int(len(self) / RATE * rate) + 2) ** sharpness, len(self))).full()

    def drive(self, amount):
        return Sound(np.tanh(self.full().samples * amount)).full()

    def low(self, hertz):
        return Sound(signal.sosfilt(signal.butter(2, hertz, "low", fs=RATE, output="sos"), self.samples)).full()

    def high(self, hertz):
        return Sound(signal.sosfilt(signal.butter(2, hertz, "high", fs=RATE, output="sos"), self.samples)).full()

    def band(self, centre, q=1.5):
        block = 128 if np.ndim(centre) else len(self)
        centres, out, state = _pitch(centre, len(self)), np.empty(len(self)), np.zeros(2)
        for start in range(0, len(self), block):
            angle = 2 * np.pi * centres[start] / RATE
            width = np.sin(angle) / (2 * q)
            out[start:start + block], state = signal.lfilter(
                [width, 0, -width], [1 + width, -2 * np.cos(angle), 1 - width], self.samples[start:start + block],
                zi=state)
        return Sound(out).full()

    def room(self, seconds=0.4, wet=0.25):
        echo = noise(seconds).low(4500).decay(seconds / 6).at(0.012).samples
        return (self + Sound(signal.fftconvolve(self.samples, echo / np.linalg.norm(echo))) * wet).full()

    def loop(self, seconds):
        """Exactly this long, and seamless when repeated."""
        return Sound(wrap(self.samples, _count(seconds)), exact=True)

    def bed(self, overlap=0.5):
        """Steady noise with its ends faded so that, looped `overlap` short of its length, it stays level."""
        index = np.arange(len(self))
        return self * np.sqrt(np.minimum(1, np.minimum(index, index[::-1]) / _count(overlap)))


def mix(sounds):
    return sum(sounds, Sound(np.zeros(0)))


def noise(seconds):
    return Sound(_random.standard_normal(_count(seconds))).full()


def tone(seconds, pitch, wave="sine", vibrato=(1, 0), rough=0):
    """`wave` is sine, triangle, square or saw; `vibrato` is rate and depth; `rough` makes the pitch unsteady."""
    count = _count(seconds)
    hertz = _pitch(pitch, count) * (1 + _line(vibrato[1], count) * np.sin(2 * np.pi * vibrato[0] * _time(count)))
    hertz *= 1 + rough * _line(_random.uniform(-1, 1, int(seconds * 120) + 2), count)
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    top = min(160, int(9000 / hertz.max()) + 1)
    harmonics = {
        "sine": [(1, 1)],
        "triangle": [(k, (-1) ** (k // 2) / k**2) for k in range(1, min(top, 9) + 1, 2)],
        "square": [(k, 1 / k) for k in range(1, top + 1, 2)],
        "saw": [(k, 1 / k) for k in range(1, top + 1)],
    }[wave]
    return Sound(sum(level * np.sin(k * phase) for k, level in harmonics)).full().shape(1)


def series(gap, sounds):
    return mix(sound.at(i * gap) for i, sound in enumerate(sounds))


def scatter(count, seconds, make):
    """`count` sounds from `make`, at random times and strengths."""
    return mix((make() * rand(0.3, 1)).at(rand(0, seconds)) for _ in range(count)).full()


def _struck(pitch, decay, partials):
    return mix(tone(decay * 6, pitch * ratio).decay(decay / ratio**0.6) * level
               for ratio, level in partials if pitch * ratio < 16000).full()


def click(pitch=3000, decay=0.004):
    return noise(decay * 7).band(pitch, 1.2).decay(decay).full()


def wood(pitch, decay=0.025):
    return _struck(pitch, decay, [(1, 1), (1.63, 0.6), (2.71, 0.4), (4.2, 0.2)]) + click(pitch * 3, 0.003) * 0.6


def metal(pitch, decay=0.15):
    partials = [(1, 1), (1.48, 0.7), (2.09, 0.8), (2.76, 0.6), (3.93, 0.5), (5.4, 0.4), (6.8, 0.25)]
    return _struck(pitch, decay, partials) + click(4000, 0.003) * 0.5


def chime(pitch, decay=0.2):
    return _struck(pitch, decay, [(1, 1), (2.76, 0.25), (5.4, 0.08)])


def thud(pitch=90, decay=0.07):
    """A soft, heavy blow, with enough middle in it to be heard on a phone."""
    body = tone(decay * 6, [pitch * 2.2, pitch, pitch * 0.8, pitch * 0.7, pitch * 0.6]).decay(decay).drive(2)
    return body + noise(decay * 4).band(pitch * 4, 1).decay(decay / 2) * 0.9


def slap(pitch=1600, decay=0.02):
    return noise(decay * 7).band(pitch, 0.8).decay(decay).drive(2.5)


def whoosh(seconds, pitch, q=2.5):
    return noise(seconds).band(pitch, q).shape(0, 0.5, 1, 0.4, 0).full()


def rustle(seconds, pitch=3500, grain=90):
    return noise(seconds).band(pitch, 0.9).grainy(grain, 3).shape(0.3, 1, 0.8, 0.5, 0).full()


def rub(seconds, pitch, q=2):
    return noise(seconds).band(pitch, q).grainy(260, 0.7).shape(0.2, 1, 0.9, 0).full()


def rumble(seconds, pitch=160):
    return noise(seconds).low(pitch * 3).band(pitch, 0.8).grainy(16, 0.8).drive(2.5)


def bubble(pitch, seconds=0.07):
    return tone(seconds, [pitch, pitch * 1.25, pitch * 2.1]).decay(seconds / 3)


def splash(seconds, pitch=2200):
    spray = noise(seconds).band([pitch * 0.6, pitch * 1.4, pitch], 0.7).grainy(130, 1).decay(seconds / 3).full()
    return spray + scatter(int(seconds * 30), seconds * 0.8, lambda: bubble(rand(500, 1900), 0.04)) * 0.3


def creak(seconds, rate, pitch):
    """Stick and slip, `rate` times a second, in a body that rings at `pitch`."""
    slips = Sound(np.diff(tone(seconds, rate, "saw", rough=0.12).samples, prepend=0))
    return (slips.band(pitch, 8) + slips.band(np.multiply(pitch, 2.3), 9) * 0.6).shape(0.3, 1, 0.9, 1, 0).full()


def debris(count, seconds, low=250, high=1400):
    return scatter(count, seconds, lambda: click(rand(low, high), rand(0.006, 0.025))).shape(1, 0.7, 0.2)


def sparkle(count, seconds):
    notes = [2093, 2349, 2637, 3136, 3520, 4186, 4699]
    return scatter(count, seconds, lambda: chime(_random.choice(notes), 0.07))


def step(pitch=1500):
    return thud(rand(120, 150), 0.018) * 0.7 + rustle(0.11, pitch * rand(0.85, 1.15), 400).decay(0.04).full()


_FORMANTS = {"a": (850, 1300, 2800), "i": (320, 2500, 3200), "u": (360, 1200, 2500), "e": (520, 2100, 2800),
             "o": (500, 850, 2700), "n": (260, 1100, 2400)}


def voice(seconds, pitch, vowels, vibrato=(6, 0.01), rough=0.015, breath=0.1, size=1):
    """A throat gliding through the vowels. A smaller `size` is a smaller creature."""
    source = tone(seconds, pitch, "saw", vibrato, rough) + noise(seconds) * breath
    bands = (source.band([_FORMANTS[vowel][k] / size for vowel in vowels], 6) * level
             for k, level in enumerate((1, 0.6, 0.25)))
    return mix(bands).shape(0.2, 1, 1, 0.9, 0.8, 0).full()


def perform(abc):
    """Plays a tune through the sound font. Stereo."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (os.path.join(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        with open(score, "w", encoding="utf-8") as file:
            file.write(abc)
        said = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True).stdout
        if "Error" in said or "Warning" in said:
            raise ValueError(said + abc)
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-g", "0.5", "-C", "0", "-o",
                        "synth.dynamic-sample-loading=1", "-T", "raw", "-O", "float", "-F", raw,
                        os.environ["TAMRICK_SOUND_FONT"], midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def play(program, notes, tempo=120):
    """ABC notes, in sixteenths, on a General MIDI program counted from 0."""
    head = f"X:1\nT:\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n%%MIDI beat 105 105 105 1\n"
    return Sound(perform(f"{head}{notes}\n").mean(axis=1)).full()


def drum(key):
    """One stroke on a key of the General MIDI drum kit."""
    note = "C ^C D ^D E F ^F G ^G A ^A B".split()[key % 12]
    note = note + "," * (5 - key // 12) if key < 72 else note.lower()
    return Sound(perform(f"X:1\nT:\nM:none\nL:1/4\nK:C\n%%MIDI channel 10\n{note}2\n").mean(axis=1)).full()


# Programs and drum keys.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, TUBULAR_BELLS = 0, 8, 9, 10, 11, 12, 13, 14
TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI, STRINGS, CHOIR, ORCHESTRA_HIT = 44, 45, 46, 47, 48, 52, 55
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, BRASS, BASSOON = 56, 57, 58, 59, 61, 70
SHANAI, TAIKO, APPLAUSE, GUNSHOT = 111, 116, 126, 127
SNARE, HAND_CLAP, CRASH, TAMBOURINE, VIBRASLAP, SLEIGH_BELLS = 38, 39, 49, 54, 58, 83
