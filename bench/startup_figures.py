#!/usr/bin/env python3
"""Start-up figures: time from process start to the main window shown, and peak
memory, beside an empty Qt Widgets window built the same way.

Usage: bench/startup_figures.py [--runs N] [BUILD_DIR]   (BUILD_DIR defaults to build)

Runs the probes bench/startup_probe_window and bench/startup_probe_empty of the
build, each N times, one after another. A probe prints the monotonic clock once
its window has been painted; the time is taken from just before the process is
started. Peak memory is the probe's maximum resident set size. Uses the
platform in QT_QPA_PLATFORM, or offscreen when there is no display.
This is a measurement, not a test: it checks nothing.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run_once(probe, env):
    started = time.monotonic_ns()
    process = subprocess.Popen([probe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0 or not output.strip():
        sys.exit(f"{probe} ended with {process.returncode} and printed {output!r}")
    shown = int(output.split()[0])
    return (shown - started) / 1e6, usage.ru_maxrss / 1024.0


def figures(probe, runs, env):
    samples = [run_once(probe, env) for _ in range(runs)]
    times = [t for t, _ in samples]
    memory = [m for _, m in samples]
    return statistics.median(times), min(times), max(times), statistics.median(memory)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    env = dict(os.environ)
    if not env.get("QT_QPA_PLATFORM") and not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env["QT_QPA_PLATFORM"] = "offscreen"
    probes = {
        "main window frmVerlune": os.path.join(args.build_dir, "bench", "startup_probe_window"),
        "empty Qt Widgets window": os.path.join(args.build_dir, "bench", "startup_probe_empty"),
    }
    for probe in probes.values():
        if not os.access(probe, os.X_OK):
            sys.exit(f"{probe} is missing: build the project first")

    platform = env.get("QT_QPA_PLATFORM", "default")
    print(f"start-up to window shown, {args.runs} runs each, platform {platform}")
    print(f"{'window':<26}{'median ms':>10}{'min ms':>9}{'max ms':>9}{'peak MiB':>10}")
    results = {}
    for name, probe in probes.items():
        results[name] = figures(probe, args.runs, env)
        median, low, high, memory = results[name]
        print(f"{name:<26}{median:>10.1f}{low:>9.1f}{high:>9.1f}{memory:>10.1f}")
    window, empty = results.values()
    print(f"{'difference':<26}{window[0] - empty[0]:>10.1f}{'':>18}{window[3] - empty[3]:>10.1f}")


if __name__ == "__main__":
    main()
