#!/usr/bin/env python3
"""Raw sound sources for Grell's effects, written as 16-bit mono WAV.

make_sounds.sh calls this for every sound that needs seeded noise, grains or
time-varying filters; sox then adds room, level and the Ogg encoding.
Everything here is plain Python (standard library only) so the output depends
on nothing but the recipe name and the seed:

    python3 synth.py RECIPE OUT.wav [SEED] [VARIANT]

Recipes: step, creak, slam, switch, flashclick, uiclick, heartbeat, wind,
scream, knock, drone, growl, growlstop, win, lose.
"""

import math
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- helpers

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add_at(dst, src, start_s, gain=1.0):
    """Mix src into dst from start_s on, growing dst if needed."""
    start = int(round(start_s * RATE))
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def white(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


class Biquad:
    """RBJ cookbook biquad; coefficients can be re-set per sample."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.b0 = self.b1 = self.b2 = self.a1 = self.a2 = 0.0

    def bandpass(self, freq, q):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        self.b0, self.b1, self.b2 = alpha / a0, 0.0, -alpha / a0
        self.a1, self.a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        return self

    def lowpass(self, freq, q=0.707):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        c = math.cos(w)
        a0 = 1.0 + alpha
        self.b0 = self.b2 = (1.0 - c) / 2.0 / a0
        self.b1 = (1.0 - c) / a0
        self.a1, self.a2 = -2.0 * c / a0, (1.0 - alpha) / a0
        return self

    def highpass(self, freq, q=0.707):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        c = math.cos(w)
        a0 = 1.0 + alpha
        self.b0 = self.b2 = (1.0 + c) / 2.0 / a0
        self.b1 = -(1.0 + c) / a0
        self.a1, self.a2 = -2.0 * c / a0, (1.0 - alpha) / a0
        return self

    def tick(self, x):
        y = (self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2
             - self.a1 * self.y1 - self.a2 * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y

    def run(self, xs):
        return [self.tick(x) for x in xs]


def bp(xs, freq, q):
    return Biquad().bandpass(freq, q).run(xs)


def lp(xs, freq, q=0.707):
    return Biquad().lowpass(freq, q).run(xs)


def hp(xs, freq, q=0.707):
    return Biquad().highpass(freq, q).run(xs)


def env_exp(xs, attack_s, decay_s):
    """Linear attack, exponential decay (decay_s = time constant)."""
    out = []
    a = max(1, int(attack_s * RATE))
    for i, v in enumerate(xs):
        if i < a:
            g = i / a
        else:
            g = math.exp(-(i - a) / (decay_s * RATE))
        out.append(v * g)
    return out


def decaying_sine(freq, seconds, decay_s, drop=0.0, phase=0.0):
    """Sine whose pitch falls by `drop` (fraction) along its exponential decay."""
    out = []
    ph = phase
    for i in range(int(seconds * RATE)):
        g = math.exp(-i / (decay_s * RATE))
        f = freq * (1.0 - drop * (1.0 - g))
        ph += TAU * f / RATE
        out.append(math.sin(ph) * g)
    return out


def onset_ramp(xs, attack_s):
    """A raised-cosine fade-in over attack_s: a note that starts at full level clicks."""
    a = max(1, int(attack_s * RATE))
    return [v * (0.5 - 0.5 * math.cos(math.pi * i / a)) if i < a else v for i, v in enumerate(xs)]


# A struck tine takes a few milliseconds to speak: quick enough to stay a pluck, slow enough
# that the onset has no click.
TINE_ATTACK_S = 0.006


def burst(rng, seconds, attack_s, decay_s):
    return env_exp(white(rng, seconds), attack_s, decay_s)


def smooth_random(rng, seconds, points_per_s, lo, hi):
    """A slowly wandering control curve between lo and hi (cosine-interpolated)."""
    n = int(seconds * RATE)
    count = max(2, int(seconds * points_per_s) + 2)
    knots = [rng.uniform(lo, hi) for _ in range(count)]
    out = []
    for i in range(n):
        pos = i / RATE * points_per_s
        k = int(pos)
        t = pos - k
        t = (1.0 - math.cos(math.pi * t)) / 2.0
        out.append(knots[k] * (1.0 - t) + knots[k + 1] * t)
    return out


def fade(xs, fade_in_s, fade_out_s):
    n = len(xs)
    fi = int(fade_in_s * RATE)
    fo = int(fade_out_s * RATE)
    out = list(xs)
    for i in range(min(fi, n)):
        out[i] *= i / fi
    for i in range(min(fo, n)):
        out[n - 1 - i] *= i / fo
    return out


def write_wav(path, xs):
    peak = max(1e-9, max(abs(v) for v in xs))
    scale = 0.9 / peak  # sox does the final level; here just avoid clipping
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(
            struct.pack("<h", int(max(-32767, min(32767, round(v * scale * 32767)))))
            for v in xs))


# ---------------------------------------------------------------- footsteps

def step(rng, surface):
    """One footstep, ~0.25 s: heel strike, then a softer toe/roll."""
    total = 0.26
    out = silence(total)
    toe_at = rng.uniform(0.075, 0.11)
    toe_gain = rng.uniform(0.35, 0.6)
    k = rng.uniform(0.88, 1.12)  # per-variant colour

    if surface == "wood":
        for at, g in ((0.0, 1.0), (toe_at, toe_gain)):
            body = decaying_sine(115 * k, 0.12, 0.035, drop=0.25)
            knock = bp(burst(rng, 0.08, 0.002, 0.018), 700 * k, 2.5)
            hollow = bp(burst(rng, 0.10, 0.002, 0.03), 1900 * k, 6.0)
            add_at(out, body, at, 0.8 * g)
            add_at(out, knock, at, 1.6 * g)
            add_at(out, hollow, at + 0.002, 0.9 * g)
        # a faint board creak under the weight
        if rng.random() > 0.4:
            creak = bp(burst(rng, 0.09, 0.03, 0.03), 1300 * k, 14.0)
            add_at(out, creak, toe_at + 0.02, 0.5)
    elif surface == "tile":
        for at, g in ((0.0, 1.0), (toe_at, toe_gain)):
            click = hp(burst(rng, 0.03, 0.0005, 0.004), 1800 * k)
            ring = bp(burst(rng, 0.06, 0.0005, 0.012), 3100 * k, 9.0)
            low = decaying_sine(180 * k, 0.05, 0.01)
            add_at(out, click, at, 1.2 * g)
            add_at(out, ring, at, 1.0 * g)
            add_at(out, low, at, 0.5 * g)
        # grit under the sole
        scrape = hp(burst(rng, 0.07, 0.02, 0.02), 3500)
        add_at(out, scrape, toe_at * 0.5, 0.15)
    elif surface == "grass":
        rustle = white(rng, 0.24)
        grains = [0.0] * len(rustle)
        for _ in range(int(rng.uniform(70, 100))):
            pos = int(rng.triangular(0.0, 0.2, 0.03) * RATE)
            length = int(rng.uniform(0.004, 0.02) * RATE)
            amp = rng.uniform(0.3, 1.0)
            for j in range(length):
                if pos + j < len(grains):
                    grains[pos + j] += amp * math.sin(math.pi * j / length)
        rustle = [a * b for a, b in zip(rustle, grains)]
        rustle = bp(rustle, 3200 * k, 0.9)
        rustle = env_exp(rustle, 0.015, 0.08)
        thump = lp(burst(rng, 0.1, 0.005, 0.03), 300)
        add_at(out, rustle, 0.0, 1.0)
        add_at(out, thump, 0.0, 0.6)
    elif surface == "gravel":
        # many small stones knocking: short bright grains, densest at the heel
        for _ in range(int(rng.uniform(90, 130))):
            at = rng.triangular(0.0, 0.21, 0.02)
            if rng.random() < 0.35:
                at = toe_at + rng.uniform(0.0, 0.08)
            grain = bp(burst(rng, 0.012, 0.0003, rng.uniform(0.0015, 0.004)),
                       rng.uniform(1400, 5200), rng.uniform(2.0, 6.0))
            add_at(out, grain, at, rng.uniform(0.2, 1.0))
        crunch = bp(burst(rng, 0.18, 0.004, 0.05), 2200 * k, 0.8)
        thump = lp(burst(rng, 0.1, 0.003, 0.025), 250)
        add_at(out, crunch, 0.0, 0.35)
        add_at(out, thump, 0.0, 0.9)
    else:  # default: a soft, neutral indoor step
        for at, g in ((0.0, 1.0), (toe_at, toe_gain)):
            thud = lp(burst(rng, 0.1, 0.002, 0.025), 900 * k)
            body = decaying_sine(90 * k, 0.1, 0.03, drop=0.2)
            add_at(out, thud, at, 1.0 * g)
            add_at(out, body, at, 0.6 * g)
    return fade(out[: int(total * RATE)], 0.0, 0.02)


# ---------------------------------------------------------------- props

def creak(rng):
    """Door hinge creak, ~1.1 s: stick-slip pulses through wooden resonances."""
    seconds = 1.1
    n = int(seconds * RATE)
    rate_curve = smooth_random(rng, seconds, 6.0, 20.0, 110.0)
    # the hinge now and then catches and squeals for a moment
    squeal = smooth_random(rng, seconds, 4.0, -1.0, 1.0)
    rate_curve = [r + max(0.0, q) * 260.0 for r, q in zip(rate_curve, squeal)]
    amp_curve = smooth_random(rng, seconds, 7.0, 0.3, 1.0)
    pulses = [0.0] * n
    phase = 0.0
    for i in range(n):
        phase += rate_curve[i] / RATE
        if phase >= 1.0:
            phase -= 1.0
            amp = amp_curve[i] * rng.uniform(0.6, 1.0)
            for j in range(int(0.004 * RATE)):
                if i + j < n:
                    pulses[i + j] += amp * math.exp(-j / (0.0008 * RATE))
    out = [0.0] * n
    for freq, q, g in ((520, 9.0, 1.0), (1150, 11.0, 0.8), (2350, 12.0, 0.45), (3400, 14.0, 0.2)):
        res = bp(pulses, freq * rng.uniform(0.95, 1.05), q)
        out = [a + b * g for a, b in zip(out, res)]
    env = [math.sin(math.pi * min(1.0, i / n)) ** 0.6 for i in range(n)]
    return fade([a * b for a, b in zip(out, env)], 0.03, 0.08)


def slam(rng):
    """Door closing hard, ~0.6 s: latch, slam, frame rattle."""
    out = silence(0.6)
    latch = bp(burst(rng, 0.03, 0.0005, 0.004), 2600, 4.0)
    add_at(out, latch, 0.0, 0.7)
    boom = decaying_sine(62, 0.5, 0.11, drop=0.3)
    panel = lp(burst(rng, 0.35, 0.001, 0.05), 450)
    wood = bp(burst(rng, 0.2, 0.001, 0.03), 240, 3.0)
    add_at(out, boom, 0.012, 1.0)
    add_at(out, panel, 0.012, 1.3)
    add_at(out, wood, 0.012, 1.0)
    for _ in range(5):
        at = rng.uniform(0.05, 0.2)
        tick = bp(burst(rng, 0.02, 0.0005, 0.003), rng.uniform(1500, 3500), 5.0)
        add_at(out, tick, at, rng.uniform(0.1, 0.3))
    return fade(out[: int(0.6 * RATE)], 0.0, 0.05)


def mech_click(rng, freqs, q, second_at, second_gain, seconds=0.1):
    out = silence(seconds)
    for at, g in ((0.002, 1.0), (second_at, second_gain)):
        snap = hp(burst(rng, 0.01, 0.0002, 0.0012), 2000)
        add_at(out, snap, at, 0.8 * g)
        for f in freqs:
            ring = bp(burst(rng, 0.04, 0.0002, 0.006), f * rng.uniform(0.97, 1.03), q)
            add_at(out, ring, at, 1.0 * g)
    return fade(out[: int(seconds * RATE)], 0.0, 0.01)


def switch(rng):
    """Wall switch: a crisp snap and the rocker settling."""
    return mech_click(rng, (3200, 5100), 7.0, 0.011, 0.35)


def flashclick(rng):
    """Flashlight push-button: duller plastic click and its return."""
    return mech_click(rng, (1400, 2600), 5.0, 0.045, 0.55)


def uiclick(rng):
    """Soft UI tick: a short falling blip with a small transient."""
    out = silence(0.09)
    ph = 0.0
    blip = []
    for i in range(int(0.08 * RATE)):
        t = i / RATE
        f = 1250 - 500 * min(1.0, t / 0.03)
        ph += TAU * f / RATE
        blip.append(math.sin(ph) * math.exp(-t / 0.018))
    add_at(out, blip, 0.001, 1.0)
    add_at(out, hp(burst(rng, 0.005, 0.0002, 0.0008), 3000), 0.001, 0.3)
    return fade(out, 0.0, 0.005)


# ---------------------------------------------------------------- prologue

def heartbeat(rng):
    """Four slow heartbeats (lub-dub), ~3.6 s."""
    out = silence(3.6)
    period = 0.88
    for b in range(4):
        at = 0.05 + b * period
        lub = lp(decaying_sine(52, 0.25, 0.055, drop=0.25), 200)
        dub = lp(decaying_sine(68, 0.2, 0.04, drop=0.2), 220)
        thump = lp(burst(rng, 0.08, 0.004, 0.02), 150)
        add_at(out, lub, at, 1.0)
        add_at(out, thump, at, 0.5)
        add_at(out, dub, at + 0.27, 0.7)
    return fade(out[: int(3.6 * RATE)], 0.0, 0.2)


def wind(rng):
    """Night wind with gusts, ~4 s: noise through a wandering resonant band."""
    seconds = 4.0
    n = int(seconds * RATE)
    noise = white(rng, seconds)
    centre = smooth_random(rng, seconds, 1.5, 280.0, 1100.0)
    gust = smooth_random(rng, seconds, 1.2, 0.25, 1.0)
    f = Biquad()
    howl = []
    for i in range(n):
        if i % 32 == 0:
            f.bandpass(centre[i], 6.0)
        howl.append(f.tick(noise[i]))
    bed = lp(lp(white(rng, seconds), 500), 500)
    out = [(h * 2.2 + b * 0.9) * g for h, b, g in zip(howl, bed, gust)]
    return fade(out, 0.6, 0.8)


def scream(rng):
    """A far-off wail, ~2.4 s dry (sox adds the distance)."""
    seconds = 2.4
    n = int(seconds * RATE)
    jitter = smooth_random(rng, seconds, 9.0, -0.015, 0.015)
    src = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        if t < 0.5:
            f0 = 480 + 460 * (t / 0.5)
        elif t < 1.4:
            f0 = 940 - 60 * ((t - 0.5) / 0.9)
        else:
            f0 = 880 - 380 * ((t - 1.4) / 1.0)
        f0 *= 1.0 + 0.035 * math.sin(TAU * 5.5 * t) + jitter[i]
        ph += TAU * f0 / RATE
        v = sum(math.sin(k * ph) / k for k in range(1, 8))
        src.append(v)
    breath = white(rng, seconds)
    src = [s + 0.25 * b for s, b in zip(src, breath)]
    out = [0.0] * n
    for freq, q, g in ((850, 5.0, 1.0), (1250, 6.0, 0.7), (2800, 8.0, 0.3)):
        res = bp(src, freq, q)
        out = [a + b * g for a, b in zip(out, res)]
    env = []
    for i in range(n):
        t = i / RATE
        env.append(min(1.0, t / 0.25) * (1.0 if t < 1.6 else max(0.0, 1.0 - (t - 1.6) / 0.8)))
    return [a * b for a, b in zip(out, env)]


def knock(rng):
    """Three knocks on a wooden door, a pause, two more, ~3 s."""
    out = silence(3.0)
    times = [0.1, 0.42, 0.72, 1.7, 1.98]
    for at in times:
        at += rng.uniform(-0.015, 0.015)
        g = rng.uniform(0.8, 1.0)
        hit = bp(burst(rng, 0.015, 0.0005, 0.003), 1200, 2.0)
        add_at(out, hit, at, 0.6 * g)
        for freq, dec, a in ((170, 0.06, 1.0), (410, 0.04, 0.7), (880, 0.025, 0.4)):
            add_at(out, decaying_sine(freq * rng.uniform(0.97, 1.03), 0.25, dec), at, a * g)
    return fade(out[: int(3.0 * RATE)], 0.0, 0.2)


# ---------------------------------------------------------------- ambience

def drone(rng):
    """Low house drone, exactly 8 s and periodic, so it loops without a seam.

    Every partial and every modulation completes a whole number of cycles in
    8 s (frequencies are multiples of 1/8 Hz), and the noise bed is filtered
    circularly, so sample n-1 runs straight into sample 0.
    """
    seconds = 8.0
    n = int(seconds * RATE)
    partials = [  # (Hz, amplitude, tremolo Hz) all multiples of 0.125
        (41.25, 0.9, 0.125), (55.0, 1.0, 0.25), (55.375, 0.6, 0.375),
        (82.5, 0.45, 0.125), (110.125, 0.25, 0.5), (164.875, 0.12, 0.25),
    ]
    out = [0.0] * n
    for f, a, trem in partials:
        p0 = rng.uniform(0.0, TAU)
        t0 = rng.uniform(0.0, TAU)
        w = TAU * f / RATE
        wt = TAU * trem / RATE
        for i in range(n):
            out[i] += a * math.sin(w * i + p0) * (0.75 + 0.25 * math.sin(wt * i + t0))
    # circular low-passed noise: run the filter over the loop twice and keep
    # the second pass, whose state at the start equals its state at the end
    noise = white(rng, seconds)
    for cutoff in (180.0, 180.0):
        f = Biquad().lowpass(cutoff)
        f.run(noise)
        noise = f.run(noise)
    wn = TAU * 0.125 / RATE
    for i in range(n):
        out[i] += 2.2 * noise[i] * (0.6 + 0.4 * math.sin(wn * i))
    return out


def growl_core(rng, seconds, f_lo, f_hi, env):
    n = int(seconds * RATE)
    pitch = smooth_random(rng, seconds, 6.0, f_lo, f_hi)
    rough = smooth_random(rng, seconds, 20.0, 0.0, 1.0)
    src = []
    ph = 0.0
    for i in range(n):
        ph += pitch[i] / RATE
        frac = ph % 1.0
        # glottal-ish pulse plus a period-doubled subharmonic for roughness
        v = math.exp(-frac * 6.0) - 0.17
        v += 0.5 * rough[i] * (1.0 if int(ph) % 2 else -1.0) * math.exp(-frac * 3.0)
        src.append(v)
    breath = lp(white(rng, seconds), 2500)
    src = [s + 0.4 * b for s, b in zip(src, breath)]
    out = [0.0] * n
    for freq, q, g in ((380, 3.0, 1.0), (820, 4.0, 0.7), (2300, 6.0, 0.25)):
        res = bp(src, freq, q)
        out = [a + b * g for a, b in zip(out, res)]
    return [a * env(i / RATE) for i, a in enumerate(out)]


def growl(rng):
    """The creature's growl, ~2 s: a rough low voice swelling and fading."""
    def env(t):
        return min(1.0, t / 0.35) * (1.0 if t < 1.3 else max(0.0, 1.0 - (t - 1.3) / 0.7))
    return growl_core(rng, 2.0, 55.0, 95.0, env)


def growlstop(rng):
    """The creature breaking off: a short snarl that drops and chokes off, ~0.9 s."""
    seconds = 0.9
    core = growl_core(rng, seconds, 70.0, 130.0,
                      lambda t: min(1.0, t / 0.05) * math.exp(-t / 0.35))
    hiss = bp(burst(rng, seconds, 0.01, 0.25), 3500, 1.2)
    out = [c + 0.5 * h for c, h in zip(core, hiss)]
    thump = decaying_sine(48, 0.4, 0.09, drop=0.3)
    add_at(out, thump, 0.0, 0.8)
    return fade(out[: int(seconds * RATE)], 0.0, 0.1)


# ---------------------------------------------------------------- stings

def pluck(rng, freq, seconds, damping=0.996):
    """Karplus-Strong string, seeded by rng."""
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        j = i % period
        v = buf[j]
        buf[j] = damping * 0.5 * (v + buf[(j + 1) % period])
        out.append(v)
    return lp(out, 3000)


def win(rng):
    """Relief: a rising A-minor arpeggio that resolves to A major, ~2.2 s."""
    out = silence(2.2)
    notes = [(220.0, 0.0), (261.63, 0.16), (329.63, 0.32), (440.0, 0.48)]
    for f, at in notes:
        add_at(out, pluck(rng, f, 1.7), at, 0.8)
    for f in (277.18, 329.63, 440.0, 554.37):  # A major, the C sharps the resolution
        add_at(out, pluck(rng, f, 1.4, 0.997), 0.75, 0.55)
    pad = []
    for i in range(int(1.4 * RATE)):
        t = i / RATE
        v = sum(math.sin(TAU * f * t) for f in (220.0, 277.18, 329.63)) / 3.0
        pad.append(v * min(1.0, t / 0.3) * math.exp(-t / 0.6))
    add_at(out, pad, 0.75, 0.35)
    return fade(out[: int(2.2 * RATE)], 0.0, 0.3)


def lose(rng):
    """Doom: a low boom under a dissonant cluster sliding down, ~2.3 s."""
    seconds = 2.3
    n = int(seconds * RATE)
    out = [0.0] * n
    boom = decaying_sine(46, 1.6, 0.45, drop=0.35)
    add_at(out, boom, 0.0, 1.2)
    add_at(out, lp(burst(rng, 0.8, 0.002, 0.15), 300), 0.0, 1.0)
    for base in (146.83, 155.56, 207.65):  # D, E flat, G sharp: seconds and a tritone
        ph = 0.0
        voice = []
        for i in range(n):
            t = i / RATE
            f = base * (1.0 - 0.18 * min(1.0, t / seconds))
            ph += TAU * f / RATE
            v = sum(math.sin(k * ph) / k for k in range(1, 6))
            voice.append(v * min(1.0, t / 0.4) * max(0.0, 1.0 - t / seconds))
        add_at(out, lp(voice, 1400), 0.0, 0.35)
    return fade(out[:n], 0.0, 0.25)


def circular_noise(rng, seconds, cutoff, passes=2):
    """Low-passed noise that loops: the filter runs over the loop twice and the second pass
    is kept, its state at the start being its state at the end."""
    noise = white(rng, seconds)
    for _ in range(passes):
        f = Biquad().lowpass(cutoff)
        f.run(noise)
        noise = f.run(noise)
    return noise


def add_circular(dst, src, start):
    """Mix src into the loop dst from sample start, wrapping its tail round to the start."""
    n = len(dst)
    for i, x in enumerate(src):
        dst[(start + i) % n] += x


def menu_music(rng):
    """The menu's theme, exactly 16 s and periodic: a slow A-minor drone (every partial a
    whole number of cycles in 16 s) and a music-box melody whose last tail wraps round."""
    seconds = 16.0
    n = int(seconds * RATE)
    out = [0.0] * n
    for f, a, trem in [(55.0, 0.8, 0.0625), (82.5, 0.45, 0.125), (110.0, 0.35, 0.1875),
                       (130.8125, 0.18, 0.0625), (164.8125, 0.12, 0.125)]:
        p0, t0 = rng.uniform(0.0, TAU), rng.uniform(0.0, TAU)
        w, wt = TAU * f / RATE, TAU * trem / RATE
        for i in range(n):
            out[i] += a * math.sin(w * i + p0) * (0.6 + 0.4 * math.sin(wt * i + t0))
    bed = circular_noise(rng, seconds, 240.0)
    for i in range(n):
        out[i] += 1.2 * bed[i]
    # (time s, note Hz, level): A4 C5 E5 D5 | C5 B4 G#4 A4, a slow falling line
    melody = [(0.5, 440.0, 1.0), (2.0, 523.25, 0.8), (3.5, 659.25, 0.9), (5.5, 587.33, 0.7),
              (8.5, 523.25, 0.8), (10.0, 493.88, 0.7), (11.5, 415.3, 0.9), (13.5, 440.0, 1.0)]
    for t, f, level in melody:
        # a tine: fundamental, a bright partial and a touch of detune, ringing for 2.4 s
        note = decaying_sine(f, 2.4, 0.7)
        bright = decaying_sine(f * 3.0, 2.4, 0.25)
        beat = decaying_sine(f * 1.003, 2.4, 0.9)
        tine = [0.5 * level * (a + 0.25 * b + 0.3 * c) for a, b, c in zip(note, bright, beat)]
        add_circular(out, onset_ramp(tine, TINE_ATTACK_S), int(t * RATE))
    return out


def roomtone(rng, cutoff, hums):
    """A room's tone, exactly 8 s and periodic: circular noise at `cutoff` and hum partials
    (Hz, level), each a multiple of 1/8 Hz."""
    seconds = 8.0
    n = int(seconds * RATE)
    out = circular_noise(rng, seconds, cutoff)
    out = [2.0 * x for x in out]
    for f, a in hums:
        p0 = rng.uniform(0.0, TAU)
        w = TAU * f / RATE
        for i in range(n):
            out[i] += a * math.sin(w * i + p0)
    return out


def roomtone_air(rng):
    """Still air in an old house: a dull rumble and the faintest high hiss."""
    return roomtone(rng, 320.0, [(47.125, 0.05)])


def roomtone_kitchen(rng):
    """The kitchen: the fridge's hum and its buzz over the air."""
    return roomtone(rng, 500.0, [(50.0, 0.12), (100.0, 0.08), (150.0, 0.03), (250.0, 0.015)])


def floorcreak(rng):
    """A floorboard giving under weight, ~0.9 s: a slower, lower stick-slip than a hinge."""
    return [0.8 * x for x in creak(rng)]


RECIPES = {
    "creak": creak, "slam": slam, "switch": switch, "flashclick": flashclick,
    "uiclick": uiclick, "heartbeat": heartbeat, "wind": wind, "scream": scream,
    "knock": knock, "drone": drone, "growl": growl, "growlstop": growlstop,
    "win": win, "lose": lose, "menumusic": menu_music, "roomtone_air": roomtone_air,
    "roomtone_kitchen": roomtone_kitchen, "floorcreak": floorcreak,
}


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    recipe, path = argv[1], argv[2]
    seed = int(argv[3]) if len(argv) > 3 else 1
    rng = random.Random(seed)
    if recipe == "step":
        if len(argv) < 5:
            print("step needs SEED and SURFACE", file=sys.stderr)
            return 2
        samples = step(rng, argv[4])
    elif recipe in RECIPES:
        samples = RECIPES[recipe](rng)
    else:
        print("unknown recipe: " + recipe, file=sys.stderr)
        return 2
    write_wav(path, samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
