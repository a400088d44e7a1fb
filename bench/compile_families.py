#!/usr/bin/env python3
"""Every input family (tests/engine/InputFamilies.h) compiled once in a fresh
process, at each size, as a program compiles a text: the allocator's defaults,
no warm-up. Prints one table row per family and size: the outcome, the median
wall and CPU time of the compile, its peak resident memory above the process's
memory just before it (bytes per input byte), of that the part that is
file-backed (program code and constants run or read for the first time; the
rest is the compile's own storage), and its page faults.

With --cli, the same texts also go through `qhcalc-cli --raw` as whole
processes: wall and CPU time and peak memory (time(1)'s %M) above the same
program on an empty line.

  python3 bench/compile_families.py --tool build/bench/bench_compile_once \\
      [--cli build/cli/qhcalc-cli] [--sizes 16384,1048576] [--runs 3] [--only NAME,...]
"""
import argparse
import os
import resource
import statistics
import subprocess
import tempfile
import time

WALL_LIMIT_S = 0.5
BYTES_PER_BYTE_LIMIT = 40


def run_once(tool, path):
    out = subprocess.run([tool, path], capture_output=True, text=True, check=True).stdout
    fields = dict(item.split("=", 1) for item in out.split())
    return fields


def cli_once(cli, path):
    """Wall and CPU seconds and peak KiB of `qhcalc-cli --raw < path`."""
    with open(path, "rb") as text:
        start = time.monotonic()
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        proc = subprocess.run(["/usr/bin/time", "-f", "%M", cli, "--raw"], stdin=text,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        wall = time.monotonic() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    peak = int(proc.stderr.strip().splitlines()[-1])
    return wall, cpu, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", default="build/bench/bench_compile_once")
    parser.add_argument("--cli", help="also time qhcalc-cli --raw on each text")
    parser.add_argument("--sizes", default="16384,262144,1048576")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", help="comma-separated family names")
    args = parser.parse_args()

    names = subprocess.run([args.tool, "--families"], capture_output=True, text=True,
                           check=True).stdout.split()
    if args.only:
        wanted = args.only.split(",")
        names = [n for n in names if n in wanted]
    sizes = [int(s) for s in args.sizes.split(",")]

    cli_base = None
    with tempfile.TemporaryDirectory() as folder:
        if args.cli:
            empty = os.path.join(folder, "empty.txt")
            with open(empty, "w") as f:
                f.write("\n")
            cli_base = statistics.median(cli_once(args.cli, empty)[2] for _ in range(args.runs))
            print(f"qhcalc-cli --raw on an empty line: {cli_base / 1024:.1f} MB")
        header = ("| Family | Size | Outcome | Wall | CPU | Peak above base | B/byte |"
                  " of which code | Faults |")
        if args.cli:
            header += " cli wall | cli CPU | cli B/byte |"
        print(header)
        print("|" + "---|" * (header.count("|") - 1))
        failures = []
        for name in names:
            for size in sizes:
                path = os.path.join(folder, f"{name}-{size}.txt")
                with open(path, "wb") as f:
                    f.write(subprocess.run([args.tool, "--make", name, str(size)],
                                           capture_output=True, check=True).stdout)
                length = os.path.getsize(path)
                runs = [run_once(args.tool, path) for _ in range(args.runs)]
                wall = statistics.median(float(r["wall_ms"]) for r in runs)
                cpu = statistics.median(float(r["cpu_ms"]) for r in runs)
                peak = statistics.median(int(r["peak_kb"]) for r in runs)
                faults = statistics.median(int(r["faults"]) for r in runs)
                code = statistics.median(int(r["code_kb"]) for r in runs)
                per_byte = peak * 1024 / length
                row = (f"| {name} | {length:,} B | {runs[0]['outcome']} | {wall:.1f} ms | "
                       f"{cpu:.1f} ms | {peak / 1024:.1f} MB | {per_byte:.1f} | "
                       f"{code * 1024 / length:.1f} | {faults:.0f} |")
                if args.cli:
                    cli = [cli_once(args.cli, path) for _ in range(args.runs)]
                    cli_peak = statistics.median(c[2] for c in cli)
                    row += (f" {statistics.median(c[0] for c in cli) * 1e3:.0f} ms |"
                            f" {statistics.median(c[1] for c in cli) * 1e3:.0f} ms |"
                            f" {(cli_peak - cli_base) * 1024 / length:.1f} |")
                print(row, flush=True)
                if size >= 1 << 20 and (wall / 1e3 >= WALL_LIMIT_S or
                                        per_byte >= BYTES_PER_BYTE_LIMIT):
                    failures.append(name)
        print(f"\n1 MiB rows over {WALL_LIMIT_S} s or {BYTES_PER_BYTE_LIMIT} B/byte: "
              + (", ".join(failures) if failures else "none"))


if __name__ == "__main__":
    main()
