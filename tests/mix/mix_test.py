#!/usr/bin/env python3
"""The game's mix, measured with sox on the sounds as the build renders them.

Every clip: not silent, peak at most -1 dBFS, a sensible length. As heard in play (the clip's
level times the volume the game plays it at), each effect lies within 3 dB of the effects' mean
loudness and the music about 6 dB under it. Peak and length are sox's (`sox stats`); loudness is
the RMS of the loudest 100 ms (windows half overlapping), the measure the renderer aims at, read
here from the file. Each piece of music lasts at least a minute, and the pitch variants the game
asks for exist.

usage: mix_test.py SOUNDRENDER ASSETS_DIR
"""
import json
import math
import pathlib
import subprocess
import sys
import tempfile
import array
import wave

# The volume each effect plays at, from the game's sound table; 0.5 unless listed.
PLAY_VOLUME = {"BALL_BOUNCE": 0.85, "TURRET_FIRE": 0.2, "GOLD_EXPLOSION": 1.0}
MUSIC = ["BGM", "BGM_BLUE", "BGM_GREEN", "BGM_YELLOW", "BGM_RED"]
PEAK_CEILING_DB = -1.0
EFFECT_SPREAD_DB = 3.0
MUSIC_UNDER_DB, MUSIC_TOLERANCE_DB = 6.0, 2.0


def loudest_rms_db(wav, window=0.1):
    with wave.open(str(wav)) as w:
        rate = w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    size = max(1, min(len(samples), int(window * rate)))
    hop = max(1, size // 2)
    squares = [s * s for s in samples]
    loudest, start = 0.0, 0
    while start + size <= len(samples):
        loudest = max(loudest, sum(squares[start:start + size]) / size)
        start += hop
    return 10 * math.log10(loudest / 32767.0**2) if loudest > 0 else -math.inf


def stats(wav):
    out = subprocess.run(["sox", str(wav), "-n", "stats"], capture_output=True, text=True, check=True).stderr
    values = {}
    for line in out.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            values[parts[0].strip()] = parts[1]
    return float(values["Pk lev dB"]), loudest_rms_db(wav), float(values["Length s"])


def main(soundrender, assets):
    assets = pathlib.Path(assets)
    scene = json.loads((assets / "scene" / "game.json").read_text())
    manager = next(o for o in scene["objects"] if o["name"] == "SoundManager")
    fields = manager["components"][0]
    music_volume = next(c["volume"] for ch in manager["children"] if ch["name"] == "BGM" for c in ch["components"])
    faults = []
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([soundrender, str(assets / "audio"), out], check=True)
        heard = {}
        for wav in sorted(pathlib.Path(out).glob("*.wav")):
            name = wav.stem
            peak, loudness, length = stats(wav)
            if loudness == -math.inf or loudness < -60:
                faults.append(f"{name}: silent")
            if peak > PEAK_CEILING_DB + 0.05:
                faults.append(f"{name}: peak {peak} dBFS over {PEAK_CEILING_DB}")
            base = name.split("#")[0]
            if base in MUSIC:
                if length < 60:
                    faults.append(f"{name}: {length} s of music, less than a minute before it loops")
                heard[name] = loudness + 20 * math.log10(music_volume)
            else:
                if not 0.03 <= length <= 1.5:
                    faults.append(f"{name}: {length} s is no length for an effect")
                heard[name] = loudness + 20 * math.log10(PLAY_VOLUME.get(base, 0.5))
        effects = {n: l for n, l in heard.items() if n.split("#")[0] not in MUSIC}
        mean = sum(effects.values()) / len(effects)
        for n, l in effects.items():
            if abs(l - mean) > EFFECT_SPREAD_DB:
                faults.append(f"{n}: heard at {l:.1f} dB, {l - mean:+.1f} from the effects' {mean:.1f}")
        for n in MUSIC:
            if n not in heard:
                faults.append(f"{n}: no such piece")
            elif abs(mean - heard[n] - MUSIC_UNDER_DB) > MUSIC_TOLERANCE_DB:
                faults.append(f"{n}: heard at {heard[n]:.1f} dB, {mean - heard[n]:.1f} under the effects (want ~{MUSIC_UNDER_DB})")
        for clip, count in (("BALL_BOUNCE", fields["BounceVariants"]), ("GET_GOLD", fields["GoldRiseSteps"])):
            for k in range(1, count + 1):
                if f"{clip}#{k}" not in heard:
                    faults.append(f"{clip}#{k}: the game plays it but no description renders it")
        print(f"effects' mean loudness as heard {mean:.1f} dB over {len(effects)} clips")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
