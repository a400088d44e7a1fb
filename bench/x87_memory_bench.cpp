// What an extended value costs in memory, beside a double: four stores and four
// loads of each kind per iteration, and a value carried from one iteration to
// the next through memory (the evaluation rows' loop variables live there).
// The engine's values are extended; muParser's are doubles, so the evaluation
// rows of bench_engine pay this difference in their loops around the parsers.
#include <benchmark/benchmark.h>

namespace {

using LD = long double;

alignas(64) LD extendedCells[8];
alignas(64) double doubleCells[8];

void ExtendedStores(benchmark::State& state) {
    LD value = 1.5L;
    for (auto _ : state) {
        asm volatile("fld %%st(0)\n\tfstpt %0\n\tfld %%st(0)\n\tfstpt %1\n\t"
                     "fld %%st(0)\n\tfstpt %2\n\tfld %%st(0)\n\tfstpt %3"
                     : "=m"(extendedCells[0]), "=m"(extendedCells[2]), "=m"(extendedCells[4]),
                       "=m"(extendedCells[6])
                     : "t"(value));
    }
}

void DoubleStores(benchmark::State& state) {
    double value = 1.5;
    for (auto _ : state) {
        asm volatile("movsd %4, %0\n\tmovsd %4, %1\n\tmovsd %4, %2\n\tmovsd %4, %3"
                     : "=m"(doubleCells[0]), "=m"(doubleCells[2]), "=m"(doubleCells[4]),
                       "=m"(doubleCells[6])
                     : "x"(value));
    }
}

void ExtendedLoads(benchmark::State& state) {
    for (auto _ : state) {
        asm volatile("fldt %0\n\tfstp %%st(0)\n\tfldt %1\n\tfstp %%st(0)\n\t"
                     "fldt %2\n\tfstp %%st(0)\n\tfldt %3\n\tfstp %%st(0)"
                     :
                     : "m"(extendedCells[0]), "m"(extendedCells[2]), "m"(extendedCells[4]),
                       "m"(extendedCells[6]));
    }
}

void DoubleLoads(benchmark::State& state) {
    for (auto _ : state) {
        double a, b, c, d;
        asm volatile("movsd %4, %0\n\tmovsd %5, %1\n\tmovsd %6, %2\n\tmovsd %7, %3"
                     : "=x"(a), "=x"(b), "=x"(c), "=x"(d)
                     : "m"(doubleCells[0]), "m"(doubleCells[2]), "m"(doubleCells[4]),
                       "m"(doubleCells[6]));
    }
}

// x += 1 with x in memory: the chain each evaluation row's loop carries.
template <class T> void CarriedThroughMemory(benchmark::State& state) {
    static T x = 0;
    for (auto _ : state) {
        x = x + 1;
        asm volatile("" : "+m"(x)); // x stays in memory between iterations
    }
}

} // namespace

BENCHMARK(ExtendedStores);
BENCHMARK(DoubleStores);
BENCHMARK(ExtendedLoads);
BENCHMARK(DoubleLoads);
BENCHMARK(CarriedThroughMemory<LD>)->Name("CarriedThroughMemory/extended");
BENCHMARK(CarriedThroughMemory<double>)->Name("CarriedThroughMemory/double");

BENCHMARK_MAIN();
