// Long-number arithmetic against GMP on the same operands. Both sides start from
// decimal texts and end with decimal texts, so conversions are measured too; the
// *_GmpMulToText case leaves out GMP's reading of the operands.
#include "qhCombinatorics.h"
#include "qhLongIntCalc.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Draws length decimal digits from a generator seeded with seed, so the same seed always gives the
// same text; the first digit is then redrawn from '1' to '9', so the text has no leading zero and
// exactly length significant digits.
std::string randomDigits(std::size_t length, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::string digits(length, '0');
    for (char& c : digits)
        c = static_cast<char>('0' + rng() % 10);
    digits[0] = '1' + static_cast<char>(rng() % 9);
    return digits;
}

// RAII holder for one GMP integer and a buffer for its decimal text.
class GmpNumber {
  public:
    GmpNumber() { mpz_init(value); }
    ~GmpNumber() { mpz_clear(value); }
    GmpNumber(const GmpNumber&) = delete;
    GmpNumber& operator=(const GmpNumber&) = delete;

    void read(const std::string& digits) { mpz_set_str(value, digits.c_str(), 10); }
    const char* text() {
        // mpz_sizeinbase in base 10 may be one too large but is never too small; the extra two
        // bytes hold a minus sign and the terminating null that mpz_get_str writes. The returned
        // pointer is into buffer, so it stays valid only until the next text() call.
        buffer.resize(mpz_sizeinbase(value, 10) + 2);
        return mpz_get_str(buffer.data(), 10, value);
    }

    // Public so the benchmarks can hand it straight to the mpz_* functions.
    mpz_t value;

  private:
    std::vector<char> buffer;
};

// Both operands come from fixed seeds (1 and 2), so every run and every multiplication row
// multiplies the same numbers; the GMP rows below use the same seeds and get the same operands.
void BM_LongMul(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    const std::string a = randomDigits(digits, 1);
    const std::string b = randomDigits(digits, 2);
    for (auto _ : state) {
        std::string product = qhLongIntCalc::LongMul(a, b);
        benchmark::DoNotOptimize(product.data());
    }
}

// Both reads are inside the loop, so GMP's parsing of the decimal texts is timed along with the
// multiply and the conversion back, as LongMul takes and returns text.
void BM_GmpMulTextToText(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    const std::string a = randomDigits(digits, 1);
    const std::string b = randomDigits(digits, 2);
    GmpNumber x, y, product;
    for (auto _ : state) {
        x.read(a);
        y.read(b);
        mpz_mul(product.value, x.value, y.value);
        benchmark::DoNotOptimize(product.text());
    }
}

// The operands are read once before the loop, so only the multiply and the conversion to text are
// timed.
void BM_GmpMulToText(benchmark::State& state) {
    const auto digits = static_cast<std::size_t>(state.range(0));
    GmpNumber x, y, product;
    x.read(randomDigits(digits, 1));
    y.read(randomDigits(digits, 2));
    for (auto _ : state) {
        mpz_mul(product.value, x.value, y.value);
        benchmark::DoNotOptimize(product.text());
    }
}

// 20,000 digits by 10,000 digits with a budget of 20,000 quotient digits.
constexpr std::size_t kDividendDigits = 20000;
constexpr std::size_t kDivisorDigits = 10000;
constexpr std::int64_t kQuotientDigits = 20000;

void BM_LongDiv(benchmark::State& state) {
    const std::string a = randomDigits(kDividendDigits, 3);
    const std::string b = randomDigits(kDivisorDigits, 4);
    for (auto _ : state) {
        std::string quotient = qhLongIntCalc::LongDiv(a, b, kQuotientDigits);
        benchmark::DoNotOptimize(quotient.data());
    }
}

// The same quotient digits: floor(a * 10^s / b), s chosen as the long division's
// first chunk and digit budget make it.
void BM_GmpDivTextToText(benchmark::State& state) {
    const std::string a = randomDigits(kDividendDigits, 3);
    const std::string b = randomDigits(kDivisorDigits, 4);
    // A comparison of equal-length digit texts with no leading zeros orders them as numbers. If
    // a's first 10,000 digits are below b, the first chunk takes 10,001 digits and shift is 10001
    // + 20000 - 1 - 20000 = 10000; otherwise shift is 9,999. Either way a * 10^shift / b has
    // 20,000 quotient digits.
    const std::size_t chunk = a.compare(0, b.size(), b) < 0 ? b.size() + 1 : b.size();
    const auto shift = static_cast<unsigned long>(chunk + kQuotientDigits - 1 - a.size());
    GmpNumber x, y, power, quotient;
    for (auto _ : state) {
        x.read(a);
        y.read(b);
        mpz_ui_pow_ui(power.value, 10, shift);
        mpz_mul(x.value, x.value, power.value);
        mpz_tdiv_q(quotient.value, x.value, y.value);
        benchmark::DoNotOptimize(quotient.text());
    }
    // The check runs once, after the timed loop, against the last iteration's quotient; a mismatch
    // marks the row as an error without stopping the other benchmarks.
    const std::string ours =
        qhLongIntCalc::SignificantDigits(qhLongIntCalc::LongDiv(a, b, kQuotientDigits));
    if (qhLongIntCalc::SignificantDigits(quotient.text()) != ours)
        state.SkipWithError("GMP and LongDiv disagree");
}

void BM_Permutation99of99(benchmark::State& state) {
    for (auto _ : state) {
        std::string product = qhLongIntCalc::PermutationProduct(99, 99);
        benchmark::DoNotOptimize(product.data());
    }
}

// mpz_fac_ui computes 99! directly.
void BM_GmpFactorial99(benchmark::State& state) {
    GmpNumber factorial;
    for (auto _ : state) {
        mpz_fac_ui(factorial.value, 99);
        benchmark::DoNotOptimize(factorial.text());
    }
}

void BM_Combination49of99(benchmark::State& state) {
    for (auto _ : state) {
        std::string quotient = qhLongIntCalc::CombinationQuotient(99, 49);
        benchmark::DoNotOptimize(quotient.data());
    }
}

// mpz_bin_uiui computes the binomial coefficient 99 choose 49.
void BM_GmpBinomial99_49(benchmark::State& state) {
    GmpNumber binomial;
    for (auto _ : state) {
        mpz_bin_uiui(binomial.value, 99, 49);
        benchmark::DoNotOptimize(binomial.text());
    }
}

} // namespace

// Each Arg becomes state.range(0), the digit count of both operands.
BENCHMARK(BM_LongMul)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GmpMulTextToText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GmpMulToText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongDiv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GmpDivTextToText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Permutation99of99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GmpFactorial99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Combination49of99)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GmpBinomial99_49)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
