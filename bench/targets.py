#!/usr/bin/env python3
"""Runs every speed and memory target of the engine, the sheets and the long
numbers in one go, each with its peer in the same run, and prints one Markdown
report: the commit, the load average before and after each part, each command,
and a table of the targets with the figures and whether each is met.

    bench/targets.py [--build build-bench] [--eval-runs 3] [--sheet-runs 15]

BUILD is a Release build with the benchmarks (`cmake -S . -B build-bench -G Ninja
-DCMAKE_BUILD_TYPE=Release && cmake --build build-bench -j2`). The parts:

1. sheets: bench/sheet_vs_bc.py (whole processes against `bc -l`), CPU and wall
   ratios at 1,000, 10,000 and 100,000 lines, at most 1.0;
2. compile: bench/compile_families.py at 16 KiB, 256 KiB and 1 MiB, every family
   in a fresh process, through bench_compile_once and `qhcalc-cli --raw`: under
   0.5 s and under 40 bytes per input byte above the base, at every size;
3. evaluation: bench_engine's eval rows in separate runs, each with random
   interleaving; the median of the runs' ratios, at most 1.0 against muParser
   without its optimizer on the arithmetic rows and 1.2 against native
   `long double` on the function rows;
4. long numbers: bench_long_arithmetic, 100k x 100k product at most 1.2x GMP
   text to text, 20,000 / 10,000-digit division at most 3x.

Exit status 0 when every target is met, 1 otherwise.
"""
import argparse
import datetime
import json
import os
import re
import statistics
import subprocess
import sys

ARITHMETIC_ROWS = ["demo", "sum40", "ratio", "hypot", "minmax", "nest20"]
FUNCTION_ROWS = ["trig", "explog"]
SHEET_LIMIT = 1.0
COMPILE_WALL_LIMIT_MS = 500
COMPILE_BYTES_LIMIT = 40
PRODUCT_LIMIT = 1.2
DIV_LIMIT = 3.0
EVAL_ARITHMETIC_LIMIT = 1.0
EVAL_FUNCTION_LIMIT = 1.2

HERE = os.path.dirname(os.path.abspath(__file__))


def load():
    return "%.2f %.2f %.2f" % os.getloadavg()


def run(report, title, argv):
    """Runs argv, recording the command and the load around it."""
    before = load()
    out = subprocess.run(argv, capture_output=True, text=True, check=True).stdout
    shown = ["python3" if a == sys.executable else os.path.relpath(a) if os.path.isabs(a) else a
             for a in argv]
    report.append("- %s: `%s` (load before %s, after %s)" % (title, " ".join(shown), before,
                                                            load()))
    return out


def verdict(ok):
    return "**met**" if ok else "**not met**"


def sheets(report, build, runs):
    out = run(report, "sheets", [sys.executable, os.path.join(HERE, "sheet_vs_bc.py"), "--cli",
                                 os.path.join(build, "cli", "qhcalc-cli"), "--runs", str(runs)])
    rows = []
    for line in out.splitlines():
        m = re.match(r"^(\d+)\s+.*\s([\d.]+), ([\d.]+)\s*$", line)
        if m:
            rows.append((int(m.group(1)), float(m.group(2)), float(m.group(3))))
    ok = bool(rows) and all(w <= SHEET_LIMIT and c <= SHEET_LIMIT for _, w, c in rows)
    text = ", ".join("%s lines %.2f (wall %.2f)" % (f"{n:,}", c, w) for n, w, c in rows)
    return ("1. Sheets at most %.1fx `bc -l` (CPU, wall)" % SHEET_LIMIT, text, ok), out


def compile_families(report, build):
    out = run(report, "compile", [
        sys.executable, os.path.join(HERE, "compile_families.py"), "--tool",
        os.path.join(build, "bench", "bench_compile_once"), "--cli",
        os.path.join(build, "cli", "qhcalc-cli"), "--sizes", "16384,262144,1048576", "--runs", "3"])
    worst = {"wall": ("", 0.0), "cli wall": ("", 0.0), "B/byte": ("", 0.0),
             "cli B/byte": ("", 0.0), "B/byte without code": ("", 0.0)}
    failing = []
    rows = 0
    header = None
    for line in out.splitlines():
        if not line.startswith("|"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[0] == "Family":
            header = cells
            continue
        if not header or len(cells) != len(header) or not cells[1].endswith(" B"):
            continue
        rows += 1
        row = dict(zip(header, cells))
        figures = {"wall": float(row["Wall"].split()[0]),
                   "cli wall": float(row["cli wall"].split()[0]),
                   "B/byte": float(row["B/byte"]), "cli B/byte": float(row["cli B/byte"])}
        if "of which code" in row:
            figures["B/byte without code"] = figures["B/byte"] - float(row["of which code"])
        for key, value in figures.items():
            if value > worst[key][1]:
                worst[key] = ("%s at %s" % (cells[0], cells[1]), value)
        if (figures["wall"] >= COMPILE_WALL_LIMIT_MS or figures["cli wall"] >= COMPILE_WALL_LIMIT_MS
                or figures["B/byte"] >= COMPILE_BYTES_LIMIT
                or figures["cli B/byte"] >= COMPILE_BYTES_LIMIT):
            failing.append("%s at %s" % (cells[0], cells[1]))
    text = ("%d rows (families × sizes); slowest %s %.0f ms (cli: %s %.0f ms); "
            "most memory %s %.1f B/byte (cli: %s %.1f)" %
            (rows, *worst["wall"], *worst["cli wall"], *worst["B/byte"], *worst["cli B/byte"]))
    if worst["B/byte without code"][0]:
        text += "; without the program code a compile touches first: most %s %.1f B/byte" % (
            worst["B/byte without code"])
    if failing:
        text += "; over a limit: " + ", ".join(failing)
    ok = rows > 0 and not failing
    return ("2. Up to 1 MiB in a fresh process: under 0.5 s, under 40 B/byte", text, ok), out


def medians(bench_json):
    """{benchmark name: median real time in ns} from Google Benchmark's JSON."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    result = {}
    for b in json.loads(bench_json)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            result[b["run_name"]] = b["real_time"] * scale[b["time_unit"]]
    return result


def evaluation(report, build, runs, times):
    tool = os.path.join(build, "bench", "bench_engine")
    ratios = {name: [] for name in ARITHMETIC_ROWS + FUNCTION_ROWS}
    for i in range(runs):
        # Nine short repetitions of each row, randomly interleaved, as Google
        # Benchmark's guide to interleaving advises: this host's two virtual
        # processors differ by up to half in speed, from one minute to the
        # next, and five half-second repetitions could put ours and muParser's
        # under different phases of it.
        m = medians(run(report, "evaluation run %d" % (i + 1), [
            tool, "--benchmark_filter=eval/(ours|muparser_noopt|native)/",
            "--benchmark_repetitions=9", "--benchmark_min_time=0.1",
            "--benchmark_enable_random_interleaving=true",
            "--benchmark_report_aggregates_only=true", "--benchmark_format=json"]))
        for name in ARITHMETIC_ROWS:
            ratios[name].append(m["eval/ours/" + name] / m["eval/muparser_noopt/" + name])
        for name in FUNCTION_ROWS:
            ratios[name].append(m["eval/ours/" + name] / m["eval/native/" + name])
        times.append("- run %d (ns, ours / muParser without optimizer / native): " % (i + 1) +
                     "; ".join("%s %.1f / %.1f / %.1f" % (name, m["eval/ours/" + name],
                                                          m["eval/muparser_noopt/" + name],
                                                          m["eval/native/" + name])
                               for name in ARITHMETIC_ROWS + FUNCTION_ROWS))

    def row(names, limit):
        parts, ok = [], True
        for name in names:
            median = statistics.median(ratios[name])
            ok = ok and median <= limit
            parts.append("%s %.2f (%s)" % (name, median,
                                           ", ".join("%.2f" % r for r in ratios[name])))
        return "; ".join(parts), ok

    arithmetic, arithmetic_ok = row(ARITHMETIC_ROWS, EVAL_ARITHMETIC_LIMIT)
    functions, functions_ok = row(FUNCTION_ROWS, EVAL_FUNCTION_LIMIT)
    return [("3. Evaluation at most 1.0x muParser without optimizer (median of %d runs)" % runs,
             arithmetic, arithmetic_ok),
            ("3. Evaluation at most 1.2x native `long double` (median of %d runs)" % runs,
             functions, functions_ok)]


def long_numbers(report, build):
    m = medians(run(report, "long numbers", [
        os.path.join(build, "bench", "bench_long_arithmetic"),
        "--benchmark_filter=LongMul/100000|GmpMulTextToText/100000|LongDiv|GmpDivTextToText",
        "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
        "--benchmark_report_aggregates_only=true", "--benchmark_format=json"]))
    product = m["BM_LongMul/100000"] / m["BM_GmpMulTextToText/100000"]
    quotient = m["BM_LongDiv"] / m["BM_GmpDivTextToText"]
    text = "100k x 100k product %.2fx GMP (%.2f ms); 20,000 / 10,000 digits %.2fx (%.2f ms)" % (
        product, m["BM_LongMul/100000"] / 1e6, quotient, m["BM_LongDiv"] / 1e6)
    return ("4. Long numbers: product at most 1.2x, division at most 3x GMP text to text", text,
            product <= PRODUCT_LIMIT and quotient <= DIV_LIMIT)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--eval-runs", type=int, default=3)
    parser.add_argument("--sheet-runs", type=int, default=15)
    args = parser.parse_args()

    commit = subprocess.run(["git", "-C", HERE, "describe", "--always", "--dirty"],
                            capture_output=True, text=True).stdout.strip()
    started = datetime.datetime.now(datetime.timezone.utc)
    report = []
    targets = []
    sheet_target, sheet_table = sheets(report, args.build, args.sheet_runs)
    targets.append(sheet_target)
    compile_target, family_table = compile_families(report, args.build)
    targets.append(compile_target)
    times = []
    targets.extend(evaluation(report, args.build, args.eval_runs, times))
    targets.append(long_numbers(report, args.build))
    finished = datetime.datetime.now(datetime.timezone.utc)

    print("Commit %s, %s to %s UTC, %d cores." % (commit, started.strftime("%Y-%m-%d %H:%M"),
                                                  finished.strftime("%H:%M"), os.cpu_count()))
    print()
    print("| Target | Figures | Result |")
    print("|---|---|---|")
    for name, text, ok in targets:
        print("| %s | %s | %s |" % (name, text, verdict(ok)))
    print()
    print("Commands (each with the load average before and after it):")
    print()
    print("\n".join(report))
    print()
    print("Evaluation, medians of each run:")
    print()
    print("\n".join(times))
    print()
    print("Sheets:")
    print()
    print("```")
    print(sheet_table.rstrip())
    print("```")
    print()
    print("Input families in a fresh process:")
    print()
    print(family_table.rstrip())
    return 0 if all(ok for _, _, ok in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
