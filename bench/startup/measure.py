#!/usr/bin/env python3
"""Start-up of the game against a minimal SDL+GL program: time from launch to the line "first
frame drawn" on stderr, the peak resident memory up to then (VmHWM), the peak once the title
has settled (three seconds on: the sounds are synthesised after the first frame), and the CPU
the game uses over five seconds idle at the title after that. The same program drawing one
triangle with a one-line shader shows the floor any shaded frame pays the software driver.
The programs take turns, so a busy machine weighs on each alike; medians of seven runs (or of
N, given as --runs N: a loaded machine needs more).
Usage: measure.py [--runs N] BALTRIX [ARGS...]; SDL_VIDEODRIVER chooses the display (offscreen,
or x11 under Xvfb)."""
import os, statistics, subprocess, sys, tempfile, threading, time


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


SETTLE = 3.0  # seconds


def run(cmd, idle=0.0):
    start = time.monotonic()
    p = subprocess.Popen(cmd, stderr=subprocess.PIPE, stdin=subprocess.PIPE, text=True)
    for line in p.stderr:
        if "first frame drawn" in line:
            break
    else:
        raise SystemExit(f"{cmd[0]} ended before its first frame")
    first = time.monotonic() - start
    rss = rss_kb(p.pid)
    # Keep reading its log, so a full pipe never stalls the game (and flatters its idle figure).
    threading.Thread(target=lambda: [None for _ in p.stderr], daemon=True).start()
    # The work left for after the first frame is start-up, not idling: let it finish first.
    time.sleep(SETTLE)
    settled = rss_kb(p.pid)
    cpu = None
    if idle:
        c0, t0 = cpu_seconds(p.pid), time.monotonic()
        time.sleep(idle)
        cpu = (cpu_seconds(p.pid) - c0) / (time.monotonic() - t0)
    p.kill()
    p.wait()
    return first, rss, settled, cpu


def main():
    game, runs_wanted = sys.argv[1:], 7
    if game[:1] == ["--runs"]:
        runs_wanted, game = int(game[1]), game[2:]
    here = os.path.dirname(os.path.abspath(__file__))
    minimal = os.path.join(tempfile.gettempdir(), "baltrix-minimal-window")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "epoxy"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["c++", "-O2", os.path.join(here, "MinimalWindow.cpp"), "-o", minimal, *flags], check=True)
    programs = {"minimal program": [minimal], "one triangle": [minimal, "--triangle"], "game": game}
    runs = {name: [] for name in programs}
    for _ in range(runs_wanted):
        for name, cmd in programs.items():
            runs[name].append(run(cmd))
    median = {name: [statistics.median(r[i] for r in rs) for i in range(3)] for name, rs in runs.items()}
    base = median["minimal program"]
    for name, (first, rss, settled) in median.items():
        print(f"{name + ':':16} first frame {first * 1000:4.0f} ms ({first / base[0]:.2f}x), "
              f"{rss / 1024:4.0f} MB resident ({rss / base[1]:.2f}x), settled {settled / 1024:4.0f} MB "
              f"({settled / base[2]:.2f}x)")
    idle = run(game, idle=5.0)[3]
    print(f"game idle at the title: {idle:.2f} of a core")


main()
