#pragma once
// Families of long inputs that a naive top-down recogniser takes polynomial
// time on: chains whose operators it cannot tell from signs, texts broken at one
// end, commas inside calls, brackets nested on one side. Each family makes a text
// of about a given size; the engine tests check the outcome and compare small
// sizes with the reference compiler, and the benchmark times the large sizes.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace families {

// `piece` repeated while the text stays within `bytes`.
inline std::string Repeat(const std::string& piece, std::size_t bytes) {
    std::string s;
    if (piece.empty())
        return s;
    s.reserve(bytes);
    while (s.size() + piece.size() <= bytes)
        s += piece;
    return s;
}

// The pieces one after another (appending, which GCC 12 checks without the
// false -Wrestrict alarms that operator+ on a literal raises at -O3).
inline std::string Cat(std::initializer_list<std::string_view> pieces) {
    std::string s;
    for (std::string_view piece : pieces)
        s += piece;
    return s;
}

inline std::string Nest(const std::string& open, const std::string& core, std::size_t bytes) {
    const std::size_t depth = bytes > core.size() ? (bytes - core.size()) / (open.size() + 1) : 0;
    return Cat({Repeat(open, depth * open.size()), core, std::string(depth, ')')});
}

struct Family {
    const char* name;
    std::string (*make)(std::size_t bytes);
    // Outcome at 16 KiB and beyond: "compiles" or the class of the error raised.
    const char* largeOutcome;
};

inline const std::vector<Family>& All() {
    static const std::vector<Family> list = {
        {"sum_ending_in_operator",
         [](std::size_t n) {
             return Cat({"1", Repeat("+1", n - 2), "+"});
         },
         "ESyntaxError"},
        {"sum",
         [](std::size_t n) {
             return Cat({"1", Repeat("+1", n - 1)});
         },
         "ETooManyNestings"},
        {"difference",
         [](std::size_t n) {
             return Cat({"1", Repeat("-1", n - 1)});
         },
         "ETooManyNestings"},
        {"product",
         [](std::size_t n) {
             return Cat({"1", Repeat("*1", n - 1)});
         },
         "ETooManyNestings"},
        {"product_of_signed_factors",
         [](std::size_t n) {
             return Cat({"1", Repeat("*-1", n - 1)});
         },
         "ETooManyNestings"},
        {"sum_of_signed_terms",
         [](std::size_t n) {
             return Cat({"1", Repeat("+-1", n - 1)});
         },
         "ETooManyNestings"},
        {"difference_of_signed_terms",
         [](std::size_t n) {
             return Cat({"1", Repeat("--1", n - 1)});
         },
         "ETooManyNestings"},
        {"quotient_of_signed_terms",
         [](std::size_t n) {
             return Cat({"1", Repeat("/-1", n - 1)});
         },
         "ETooManyNestings"},
        {"mod_of_signed_terms",
         [](std::size_t n) {
             return Cat({"1", Repeat("MOD-1", n - 1)});
         },
         "ETooManyNestings"},
        {"power_chain_of_signed_exponents",
         [](std::size_t n) {
             return Cat({"1", Repeat("^-1", n - 1)});
         },
         "ESyntaxError"},
        {"sum_of_D",
         [](std::size_t n) {
             return Cat({"D", Repeat("+D", n - 1)});
         },
         "ETooManyNestings"},
        {"sum_of_E",
         [](std::size_t n) {
             return Cat({"E", Repeat("+E", n - 1)});
         },
         "ETooManyNestings"},
        {"difference_of_E",
         [](std::size_t n) {
             return Cat({"E", Repeat("-E", n - 1)});
         },
         "ETooManyNestings"},
        {"sum_of_E_literals",
         [](std::size_t n) {
             return Cat({"E1", Repeat("+E1", n - 2)});
         },
         "ETooManyNestings"},
        {"negation_then_sum",
         [](std::size_t n) {
             return Cat({"-X", Repeat("+X", n - 2)});
         },
         "ETooManyNestings"},
        {"sum_then_bad_term",
         [](std::size_t n) {
             return Cat({Repeat("X+", n - 3), "2PI"});
         },
         "ESyntaxError"},
        {"brackets_nested_on_the_left",
         [](std::size_t n) {
             const std::size_t k = (n - 1) / 4;
             return Cat({std::string(k, '('), "1", Repeat("+1)", 3 * k)});
         },
         "ETooManyNestings"},
        {"brackets_around_one", [](std::size_t n) { return Nest("(", "1", n); }, "compiles"},
        {"nested_calls", [](std::size_t n) { return Nest("SIN(", "1", n); }, "ETooManyNestings"},
        {"two_argument_call_with_many_commas",
         [](std::size_t n) {
             return Cat({"MAX(", Repeat("1+", n / 2 - 3), "1", Repeat(",1", n / 2 - 1), ")"});
         },
         "ESyntaxError"},
        {"one_argument_call_with_many_commas",
         [](std::size_t n) {
             return Cat({"SIN(", Repeat("1,", n - 6), "1)"});
         },
         "ESyntaxError"},
        {"long_literal_then_operators",
         [](std::size_t n) {
             return Cat({std::string(n / 2, '1'), std::string(n - n / 2, '+')});
         },
         "ESyntaxError"},
        {"long_literal_then_differences",
         [](std::size_t n) {
             return Cat({std::string(n / 2, '1'), Repeat("-1", n - n / 2)});
         },
         "ETooManyNestings"},
        {"operator_first_in_brackets",
         [](std::size_t n) {
             return Cat({"(+", Repeat("1+", n - 3), "1)"});
         },
         "ESyntaxError"},
        {"operator_last_in_brackets",
         [](std::size_t n) {
             return Cat({"(", Repeat("1+", n - 2), ")"});
         },
         "ESyntaxError"},
        {"operator_first_in_call",
         [](std::size_t n) {
             return Cat({"SIN(*", Repeat("1+", n - 6), "1)"});
         },
         "ESyntaxError"},
        {"operator_last_in_call",
         [](std::size_t n) {
             return Cat({"SIN(", Repeat("1+", n - 5), ")"});
         },
         "ESyntaxError"},
        {"comma_last_in_call",
         [](std::size_t n) {
             return Cat({"MAX(", Repeat("1+", n - 5), "1,)"});
         },
         "ESyntaxError"},
    };
    return list;
}

} // namespace families
