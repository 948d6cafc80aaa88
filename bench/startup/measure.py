#!/usr/bin/env python3
"""Start-up of the game against a minimal SDL+GL program: time from launch to the line "first
frame drawn" on stderr, the peak resident memory up to then (VmHWM), and the CPU the game uses
over five seconds idle at the title, after three more for the work start-up leaves until after
the first frame. Usage: measure.py BALTRIX [ARGS...]; SDL_VIDEODRIVER
chooses the display (offscreen, or x11 under Xvfb)."""
import os, subprocess, sys, tempfile, threading, time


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


IDLE_WARM_UP = 3.0  # seconds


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
    cpu = None
    if idle:
        # The work left for after the first frame (the sounds are synthesised then) is start-up,
        # not idling: let it finish first.
        time.sleep(IDLE_WARM_UP)
        c0, t0 = cpu_seconds(p.pid), time.monotonic()
        time.sleep(idle)
        cpu = (cpu_seconds(p.pid) - c0) / (time.monotonic() - t0)
    p.kill()
    p.wait()
    return first, rss, cpu


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    minimal = os.path.join(tempfile.gettempdir(), "baltrix-minimal-window")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "epoxy"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["c++", "-O2", os.path.join(here, "MinimalWindow.cpp"), "-o", minimal, *flags], check=True)
    runs = 5
    base = sorted(run([minimal]) for _ in range(runs))[runs // 2]
    game = sorted((run(sys.argv[1:], idle=0) for _ in range(runs)), key=lambda r: r[0])[runs // 2]
    idle = run(sys.argv[1:], idle=5.0)[2]
    print(f"minimal program: first frame {base[0] * 1000:.0f} ms, {base[1] / 1024:.0f} MB resident")
    print(f"game:            first frame {game[0] * 1000:.0f} ms ({game[0] / base[0]:.2f}x), "
          f"{game[1] / 1024:.0f} MB resident ({game[1] / base[1]:.2f}x)")
    print(f"game idle at the title: {idle:.2f} of a core")


main()
