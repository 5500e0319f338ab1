#!/usr/bin/python3
"""Synthesises the sound effects (sox) and the cast's voices (espeak-ng, finished by sox).

Every clip is written as 16-bit PCM mono WAV at 22050 Hz. A voice's length decides how long
the large character's angry faces run, so the lines keep their natural, differing lengths;
only silence at either end is trimmed.
"""

import pathlib
import subprocess
import sys
import tempfile

import catalogue as cat

RATE = "22050"
OUT_FORMAT = ["-r", RATE, "-c", "1", "-b", "16", "-e", "signed-integer"]


def run(args):
    # argument lists only: no shell ever sees a line of dialogue
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(inputs, out, *effects, combine=None):
    args = ["sox", "-R", "-V1"]
    if combine:
        args.append(combine)
    args += list(inputs) + OUT_FORMAT + [str(out)] + list(effects)
    run(args)


def tone(tmp, name, seconds, *synth, effects=()):
    """One synthesised part in the temporary folder."""
    path = tmp / f"{name}.wav"
    run(["sox", "-R", "-V1", "-n"] + OUT_FORMAT + [str(path), "synth", str(seconds)] + list(synth) + list(effects))
    return path


FINISH = ["gain", "-n", "-3", "fade", "t", "0.003", "0", "0.01"]


def effects(folder, tmp):
    folder.mkdir(parents=True, exist_ok=True)
    # a short bright pop for every button
    a = tone(tmp, "tap", 0.07, "sine", "1500:650", effects=["fade", "q", "0.002", "0.07", "0.06"])
    sox([a], folder / "Tap.wav", *FINISH)

    # two notes stepping down: going back
    a = tone(tmp, "back1", 0.08, "square", "784", effects=["lowpass", "2500", "fade", "q", "0.003", "0.08", "0.03"])
    b = tone(tmp, "back2", 0.14, "square", "523", effects=["lowpass", "2500", "fade", "q", "0.003", "0.14", "0.1"])
    sox([a, b], folder / "Back.wav", *FINISH)

    # the curtain: a swish of air and a pop
    a = tone(tmp, "swish", 0.42, "pinknoise", effects=["bandpass", "1800", "1.2q", "fade", "h", "0.18", "0.42", "0.22"])
    c = tone(tmp, "pop", 0.12, "sine", "320:900", effects=["fade", "q", "0.002", "0.12", "0.1"])
    mixed = tmp / "cover_mix.wav"
    delayed = tmp / "pop_delayed.wav"
    sox([c], delayed, "pad", "0.30", "0")
    sox([a, delayed], mixed, combine="-m")
    sox([mixed], folder / "TapCover.wav", *FINISH)

    # an ojisan leaves: a low, slightly grumpy bonk
    a = tone(tmp, "bonk", 0.17, "sine", "260:110", effects=["overdrive", "6", "fade", "q", "0.002", "0.17", "0.12"])
    b = tone(tmp, "bonk2", 0.17, "triangle", "520:220", effects=["vol", "0.3", "fade", "q", "0.002", "0.17", "0.12"])
    sox([a, b], folder / "TapOjisan.wav", *FINISH, combine="-m")

    # an obasan leaves: a springy boing upward
    a = tone(tmp, "boing", 0.18, "sine", "620:1350", effects=["tremolo", "28", "45", "fade", "q", "0.002", "0.18", "0.12"])
    sox([a], folder / "TapObasan.wav", *FINISH)

    # grid sizes climb a major arpeggio, 9 lowest, 36 highest
    for name, freq in (("09", "523.25"), ("16", "659.25"), ("25", "783.99"), ("36", "1046.5")):
        a = tone(tmp, f"num{name}", 0.3, "pluck", freq, effects=["fade", "q", "0.002", "0.3", "0.2"])
        sox([a], folder / f"SelectNumType_{name}.wav", *FINISH)

    # cast types: one bell for "the same uncle", a sparkle for "a mix"
    a = tone(tmp, "type1a", 0.12, "sine", "783.99", effects=["fade", "q", "0.002", "0.12", "0.06"])
    b = tone(tmp, "type1b", 0.3, "sine", "1046.5", effects=["fade", "q", "0.002", "0.3", "0.25"])
    sox([a, b], folder / "SelectShutsugenType01.wav", *FINISH)
    parts = [tone(tmp, f"type2_{i}", 0.07 if i < 3 else 0.25, "triangle", f,
                  effects=["fade", "q", "0.002", "0.07" if i < 3 else "0.25", "0.04" if i < 3 else "0.2"])
             for i, f in enumerate(("1046.5", "1318.5", "1568", "2093"))]
    sox(parts, folder / "SelectShutsugenType02.wav", *FINISH)


def speak(tmp, voice, line, angry, out):
    raw = tmp / "raw.wav"
    run(["espeak-ng", "-v", f"ja+{voice.variant}", "-p", str(voice.pitch), "-s", str(voice.speed),
         "-a", "180", "-w", str(raw), line])
    fx = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse",
          "pitch", str(voice.shift + (120 if angry else 0))]
    if voice.tempo != 1.0:
        fx += ["tempo", "-s", str(voice.tempo)]
    if angry:
        fx += ["overdrive", str(voice.drive), "10"]
    fx += list(voice.extra)
    shaped = tmp / "shaped.wav"
    sox([raw], shaped, *fx)
    # a second pass: the fade-out needs the trimmed length
    sox([shaped], out, "gain", "-n", "-1", "fade", "t", "0.01", "0", "0.04", "pad", "0.02", "0.06")


def voices(audio, tmp):
    for o in cat.OJISAN:
        folder = audio / "Ojisan" / f"OjisanVoices_{o.id}"
        folder.mkdir(parents=True, exist_ok=True)
        for name, line, kind in cat.ojisan_voice_files(o):
            speak(tmp, o.voice, line, kind == "angry", folder / f"{name}.wav")
    for b in cat.OBASAN:
        folder = audio / "Ojisan" / f"ObasanVoices_{b.id}"
        folder.mkdir(parents=True, exist_ok=True)
        for name, line, _ in cat.obasan_voice_files(b):
            speak(tmp, b.voice, line, True, folder / f"{name}.wav")


def main(content):
    audio = content / "Audio"
    with tempfile.TemporaryDirectory() as t:
        tmp = pathlib.Path(t)
        effects(audio / "SE", tmp)
        voices(audio, tmp)


if __name__ == "__main__":
    try:
        main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content")
    except subprocess.CalledProcessError as e:
        sys.exit(f"{' '.join(map(str, e.cmd))}\n{e.stderr.decode(errors='replace')}")
