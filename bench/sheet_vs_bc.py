#!/usr/bin/env python3
"""Times `qhcalc-cli FILE` on sheets of 1,000, 10,000 and 100,000 lines against
`bc -l` summing the same lines, as whole processes, in pairs run in random order.

    bench/sheet_vs_bc.py [--cli PATH] [--runs N] [LINES ...]

PATH defaults to build-bench/cli/qhcalc-cli (a Release build), N to 11, LINES to
1000 10000 100000. Each sheet holds one number a line ("+1234.56"), every 100
lines in brackets (a flat chain of more than 2,048 terms is refused by the
operation table's limit); bc reads the same lines joined into one line, the same
single expression, then `quit` (bc 1.07 misreads long runs of lines joined by
backslash-newline). Before timing, the two sums are compared.

Each run is one process; its CPU time (user + system) comes from the kernel's
accounting of the finished child (wait4), its wall time from a monotonic clock;
the peak memory from one more run of each under time(1) (a child forked from
this script would report the script's own size). One warm-up of each side first (files in the page cache), then
N pairs, the order within each pair drawn at random. Printed per sheet: the
medians of each side and the median of the pair-by-pair ratios ours / bc.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time


def generate(lines, path):
    rng = random.Random(lines)
    out = []
    for i in range(lines):
        value = "%d.%02d" % (rng.randrange(100000), rng.randrange(100))
        first = i % 100 == 0
        last = i % 100 == 99 or i == lines - 1
        out.append(("+" if i else "") + ("(" if first else "") + value + (")" if last else ""))
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    with open(path + ".bc", "w") as f:
        f.write("".join(out) + "\nquit\n")


def peak_kib(argv, work):
    """The peak resident memory of one run of argv, by time(1)."""
    report = os.path.join(work, "peak")
    with open(os.devnull, "rb") as stdin, open(os.devnull, "wb") as stdout:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv, stdin=stdin,
                       stdout=stdout, check=True)
    with open(report) as f:
        return int(f.read().split()[-1])


def timed(argv):
    """Runs argv once; returns (wall s, cpu s)."""
    with open(os.devnull, "rb") as stdin, open(os.devnull, "wb") as stdout:
        start = time.perf_counter()
        process = subprocess.Popen(argv, stdin=stdin, stdout=stdout)
        _, status, usage = os.wait4(process.pid, 0)
        wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", default="build-bench/cli/qhcalc-cli")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("lines", type=int, nargs="*", default=[1000, 10000, 100000])
    args = parser.parse_args()
    print("load average before: %.2f %.2f %.2f" % os.getloadavg())
    print("%-7s %-26s %-26s %s" % ("lines", "ours wall/cpu ms, MB", "bc wall/cpu ms, MB",
                                   "ours/bc median ratio (wall, cpu)"))
    with tempfile.TemporaryDirectory() as work:
        for lines in args.lines:
            sheet = os.path.join(work, "sheet-%d.txt" % lines)
            generate(lines, sheet)
            ours_cmd = [args.cli, sheet]
            bc_cmd = ["bc", "-l", sheet + ".bc"]
            ours_sum = subprocess.run([args.cli, "--decimals", "2", sheet], check=True,
                                      capture_output=True, text=True).stdout.strip()
            bc_sum = subprocess.run(bc_cmd, stdin=subprocess.DEVNULL, check=True,
                                    capture_output=True, text=True).stdout.strip()
            if abs(float(ours_sum) - float(bc_sum)) > 0.005:
                sys.exit("sums differ on %d lines: ours %s, bc %s" % (lines, ours_sum, bc_sum))
            timed(ours_cmd)
            timed(bc_cmd)
            ours, theirs = [], []
            for _ in range(args.runs):
                if random.random() < 0.5:
                    ours.append(timed(ours_cmd))
                    theirs.append(timed(bc_cmd))
                else:
                    theirs.append(timed(bc_cmd))
                    ours.append(timed(ours_cmd))

            def column(rows, k):
                return statistics.median(r[k] for r in rows)

            def ratio(k):
                return statistics.median(a[k] / b[k] for a, b in zip(ours, theirs) if b[k] > 0)

            print("%-7d %-26s %-26s %.2f, %.2f" % (
                lines,
                "%.1f / %.1f, %.0f" % (column(ours, 0) * 1e3, column(ours, 1) * 1e3,
                                       peak_kib(ours_cmd, work) / 1024),
                "%.1f / %.1f, %.0f" % (column(theirs, 0) * 1e3, column(theirs, 1) * 1e3,
                                       peak_kib(bc_cmd, work) / 1024),
                ratio(0), ratio(1)))
    print("load average after: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
