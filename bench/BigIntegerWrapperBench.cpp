// Costs of the per-frame big-number paths next to the same work on bare GMP integers.
#include <benchmark/benchmark.h>

#include <string>

#include "core/BigIntegerWrapper.h"

using Utility::Datas::BigIntegerWrapper;

namespace {

// A number with `digits` decimal digits, all of them in use.
mpz_class Sample(long digits) {
    // The power is digits - 1, so digits must be at least 1: zero would turn into a huge unsigned
    // exponent. Adding three sevenths fills the zeros of the power of ten without lengthening it.
    // For 20 digits, 10^19 becomes about 1.43 * 10^19, already past the signed 64-bit range.
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 10, static_cast<unsigned long>(digits - 1));
    mpz_class noise(v / 7);
    return v + noise * 3 + 12345;
}

// What a naive notation would do: the whole decimal text, then the leading digits.
std::string ShortFromText(const mpz_class& v) {
    std::string s = v.get_str();
    if (s.size() < 4) return s;
    // The head is the one to three digits left of the last full groups of three. For "12487", n is
    // 4 and head is 2, which gives "12,48x"; "1000" gives "1x", as two zeros are dropped. Four
    // characters or more keep s[head + 1] inside the text.
    std::size_t n = s.size() - 1, head = n % 3 + 1;
    std::string out = s.substr(0, head);
    if (s[head] != '0' || s[head + 1] != '0') out.append(",").append(s, head, 2);
    out.push_back('x');
    return out;
}

void BM_WrapperAdd(benchmark::State& state) {
    BigIntegerWrapper a(Sample(state.range(0))), b(Sample(state.range(0)) / 3);
    for (auto _ : state) {
        // The sum is a new object in each pass, so its making and freeing are timed too.
        BigIntegerWrapper c = a + b;
        benchmark::DoNotOptimize(c);
    }
}
void BM_RawAdd(benchmark::State& state) {
    mpz_class a = Sample(state.range(0)), b = Sample(state.range(0)) / 3;
    for (auto _ : state) {
        mpz_class c = a + b;
        benchmark::DoNotOptimize(c);
    }
}
void BM_WrapperAddInPlace(benchmark::State& state) {
    BigIntegerWrapper a(Sample(state.range(0))), b(Sample(state.range(0)) / 3);
    for (auto _ : state) {
        // The sum carries over, so a grows by a third of its first value per pass: three million
        // passes add about six digits.
        a += b;
        benchmark::DoNotOptimize(a);
    }
}

void BM_WrapperMultiplyReal(benchmark::State& state) {
    BigIntegerWrapper a(Sample(state.range(0)));
    double factor = 1.2345;
    for (auto _ : state) {
        // Hides the constant from the optimiser, which could otherwise work out part of the
        // product beforehand.
        benchmark::DoNotOptimize(factor);
        BigIntegerWrapper c = a * factor;
        benchmark::DoNotOptimize(c);
    }
}
void BM_RawMultiplyReal(benchmark::State& state) {
    mpz_class a = Sample(state.range(0));
    double factor = 1.2345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        // Fixed point with three decimals: 1.2345 becomes 1234, and the product is divided last so
        // that no digits of a are lost early.
        mpz_class c = a * static_cast<long>(factor * 1000) / 1000;
        benchmark::DoNotOptimize(c);
    }
}

void BM_WrapperShortValue(benchmark::State& state) {
    BigIntegerWrapper a(Sample(state.range(0)));
    for (auto _ : state) {
        std::string s = a.ToShortValue();
        benchmark::DoNotOptimize(s);
    }
}
void BM_RawShortValueFromText(benchmark::State& state) {
    mpz_class a = Sample(state.range(0));
    for (auto _ : state) {
        std::string s = ShortFromText(a);
        benchmark::DoNotOptimize(s);
    }
}

void BM_WrapperCompare(benchmark::State& state) {
    // The operands differ by one, so a comparison from the top digits down finds no early
    // difference.
    BigIntegerWrapper a(Sample(state.range(0))), b(Sample(state.range(0)) + 1);
    for (auto _ : state) benchmark::DoNotOptimize(a < b);
}
void BM_RawCompare(benchmark::State& state) {
    mpz_class a = Sample(state.range(0)), b = Sample(state.range(0)) + 1;
    for (auto _ : state) benchmark::DoNotOptimize(a < b);
}

}  // namespace

// Each number reaches a benchmark as state.range(0), the digits asked of Sample.
#define DIGITS Arg(3)->Arg(20)->Arg(300)
BENCHMARK(BM_WrapperAdd)->DIGITS;
BENCHMARK(BM_RawAdd)->DIGITS;
BENCHMARK(BM_WrapperAddInPlace)->DIGITS;
BENCHMARK(BM_WrapperMultiplyReal)->DIGITS;
BENCHMARK(BM_RawMultiplyReal)->DIGITS;
BENCHMARK(BM_WrapperShortValue)->DIGITS;
BENCHMARK(BM_RawShortValueFromText)->DIGITS;
BENCHMARK(BM_WrapperCompare)->DIGITS;
BENCHMARK(BM_RawCompare)->DIGITS;

BENCHMARK_MAIN();
