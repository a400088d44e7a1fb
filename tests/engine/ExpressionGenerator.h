#pragma once
// Random expressions from a small grammar of the expression language, and random
// damage to them, for the differential tests. Deterministic for a seed on every
// platform (no distributions).
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

class ExpressionGenerator {
  public:
    explicit ExpressionGenerator(std::uint64_t seed) : rng_(seed) {}

    int Below(int n) { return int(rng_() % std::uint64_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T, size_t N> const T& Pick(const T (&items)[N]) { return items[Below(int(N))]; }
    std::string Pick(std::initializer_list<const char*> items) {
        return items.begin()[Below(int(items.size()))];
    }

    std::string Cased(std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z' && Chance(25))
                c = char(c - 'A' + 'a');
        return s;
    }

    std::string Number() {
        static const char* const kForms[] = {
            "1",    "2",  "3",   "4",    "0",    "7",     "12",  "250",  "2.5", ".5", "5.",  "1E5",
            "1e5",  "E5", "E+2", "1E-3", "PI",   "-3",    "-PI", "-2.5", ".",   "+2", "0.1", "-1",
            "1E+2", "-0", "2E0", "3.0",  "4.00", "1.5E1", "99",  "-4",   "8",   "16"};
        static const char* const kRare[] = {"2147483647",
                                            "2147483648",
                                            "-2147483648",
                                            "4294967298",
                                            "1E19",
                                            "9223372036854775808",
                                            "-9223372036854775808",
                                            "1E5000",
                                            "1E-5000",
                                            "1E4933",
                                            "1E4931"};
        static const char* const kCalmForms[] = {"1",  "2",   "3",   "4",    "0",   "7",
                                                 "12", "2.5", ".5",  "5.",   "1E5", "E5",
                                                 "PI", "8",   "0.1", "1.5E1"};
        if (calm_ && Chance(80))
            return Cased(Pick(kCalmForms));
        return Cased(Chance(3) ? Pick(kRare) : Pick(kForms));
    }

    std::string Variable() {
        static const char* const kNames[] = {"A", "B", "C", "D", "E", "T", "X", "Y"};
        return Cased(Pick(kNames));
    }

    std::string Atom() {
        const int r = Below(100);
        if (r < 50)
            return Number();
        return Variable();
    }

    std::string Operator() {
        static const char* const kOps[] = {"+", "-", "*", "/", "^", "DIV", "MOD", "+", "*", "^"};
        static const char* const kCalmOps[] = {"+", "*", "^", "+",   "*",
                                               "^", "-", "/", "DIV", "MOD"};
        return Cased(calm_ && Chance(70) ? Pick(kCalmOps) : Pick(kOps));
    }

    std::string FunctionOne() {
        static const char* const kNames[] = {
            "SIN",    "COS",    "TAN",    "COT",    "SEC",    "CSC",    "SINH",  "COSH",
            "ARCSIN", "ARCCOS", "ARCTAN", "ARCCOT", "ARCSEC", "ARCCSC", "COTAN", "EXP",
            "LN",     "LOG10",  "LOG2",   "SQR",    "SQRT",   "ABS",    "TRUNC", "INT",
            "CEIL",   "FLOOR",  "HEAV",   "SIGN",   "ZERO",   "PH",     "RND",   "RANDOM"};
        return Cased(Pick(kNames));
    }

    std::string FunctionTwo() {
        static const char* const kNames[] = {"MAX", "MIN", "POWER", "INTPOWER", "LOGN", "ARG"};
        return Cased(Pick(kNames));
    }

    std::string Expression(int depth) {
        if (depth <= 0 || Chance(25))
            return Atom();
        // Every random draw is a statement of its own: the order in which the
        // operands of + are evaluated is up to the C++ compiler.
        const int r = Below(100);
        if (r < 40) {
            const std::string left = Expression(depth - 1);
            const std::string op = Operator();
            return left + op + Expression(depth - 1);
        }
        if (r < 50 && !(calm_ && Chance(60)))
            return "-" + Expression(depth - 1);
        if (r < 50)
            return Atom();
        if (r < 65)
            return "(" + Expression(depth - 1) + ")";
        if (r < 82) {
            const std::string name = FunctionOne();
            return name + "(" + Expression(depth - 1) + ")";
        }
        if (r < 94) {
            const std::string name = FunctionTwo();
            const std::string first = Expression(depth - 1);
            return name + "(" + first + "," + Expression(depth - 1) + ")";
        }
        // Names used the wrong way: a two-argument name with one argument and so on.
        const std::string name = Chance(50) ? FunctionTwo() : FunctionOne();
        const std::string first = Expression(depth - 1);
        const std::string second = Chance(50) ? "," + Expression(depth - 1) : std::string();
        return name + "(" + first + second + ")";
    }

    // One piece of a long expression.
    std::string Segment() {
        const int r = Below(100);
        if (r < 15)
            return Atom();
        if (r < 35)
            return "(" + Expression(3) + ")";
        if (r < 55) {
            const std::string name = FunctionOne();
            return name + "(" + Expression(3) + ")";
        }
        if (r < 67) {
            const std::string name = FunctionTwo();
            const std::string first = Expression(2);
            return name + "(" + first + "," + Expression(2) + ")";
        }
        if (r < 77) {
            const std::string base = Chance(50) ? "(" + Expression(2) + ")" : Atom();
            return base + "^" + (Chance(70) ? Number() : Atom());
        }
        if (r < 85) {
            const std::string left = Atom();
            const std::string op = Pick({"-", "/", "DIV", "MOD", "*"});
            return left + op + Atom();
        }
        return Expression(2);
    }

    // A long expression (130 to 400 characters) of segments joined by operators,
    // wrapped now and then in brackets, calls, powers and negations. `accepts`,
    // when given, says whether a segment compiles on its own; segments are then
    // drawn until one does, so that most long expressions are valid.
    //
    // Each -, /, DIV and MOD that lies outside all brackets doubles the work of
    // a literal recogniser, and so does each that lies outside all brackets of
    // one bracketed part (the part is re-checked for every split around it).
    // The generator keeps their number, over the whole text, small: a segment
    // that would exceed it goes into brackets of its own, where its operators
    // count only when that bracket's text is checked.
    template <class Accepts> std::string LongExpression(const Accepts& accepts) {
        // Fewer minus signs, negative literals and quotients inside the segments.
        calm_ = Chance(75);
        const size_t target = 130 + size_t(Below(271));
        int leftGrouping = 0;
        const int maxLeftGrouping = 2 + Below(2);
        auto segment = [&](bool first) {
            std::string piece = Segment();
            for (int tries = 0; tries < 20 && !accepts(piece); ++tries)
                piece = Segment();
            const int count = TopLevelLeftGrouping(piece);
            if ((!first && piece[0] == '-') || leftGrouping + count > maxLeftGrouping)
                return "(" + piece + ")";
            leftGrouping += count;
            return piece;
        };
        std::string s = segment(true);
        while (s.size() < target) {
            std::string joiner = Chance(60) ? "+" : "*";
            if (leftGrouping < maxLeftGrouping && Chance(8)) {
                joiner = Pick({"-", "/", "DIV", "MOD"});
                ++leftGrouping;
            }
            s += Cased(joiner);
            s += segment(false);
            if (Chance(6)) {
                const int w = Below(5);
                if (w == 0)
                    s = "(" + s + ")";
                else if (w == 1)
                    s = FunctionOne() + "(" + s + ")";
                else if (w == 2) {
                    const std::string name = FunctionTwo();
                    s = name + "(" + s + "," + segment(false) + ")";
                } else if (w == 3)
                    s = "(" + s + ")^" + (Chance(50) ? Atom() : std::string("2"));
                else
                    s = "-(" + s + ")";
            }
        }
        calm_ = false;
        return s;
    }

    // -, /, DIV and MOD outside all brackets of `s`.
    static int TopLevelLeftGrouping(const std::string& s) {
        int depth = 0, count = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const char c = char(s[i] >= 'a' && s[i] <= 'z' ? s[i] - 'a' + 'A' : s[i]);
            if (c == '(')
                ++depth;
            else if (c == ')')
                --depth;
            else if (depth == 0 && (c == '-' || c == '/'))
                ++count;
            else if (depth == 0 && i + 3 <= s.size()) {
                std::string word = s.substr(i, 3);
                for (char& w : word)
                    w = char(w >= 'a' && w <= 'z' ? w - 'a' + 'A' : w);
                if (word == "DIV" || word == "MOD")
                    ++count;
            }
        }
        return count;
    }

    std::string Mutate(std::string s, int mutations) {
        static const char kPool[] = "()()+-*/^,.,E0123456789XYPIDVMOabcNSQ";
        for (int i = 0; i < mutations && !s.empty(); ++i) {
            const size_t at = size_t(Below(int(s.size())));
            switch (Below(10)) {
            case 0:
                s.insert(at, 1, kPool[Below(int(sizeof kPool) - 1)]);
                break;
            case 1:
                s.erase(at, 1);
                break;
            case 2:
                if (at + 1 < s.size())
                    std::swap(s[at], s[at + 1]);
                break;
            case 3: // a stray bracket; a second one keeps the count balanced
                s.insert(at, 1, Chance(50) ? '(' : ')');
                if (Chance(60)) {
                    const size_t second = size_t(Below(int(s.size()) + 1));
                    s.insert(second, 1, Chance(50) ? '(' : ')');
                }
                break;
            case 4:
                s.insert(at, 1, ',');
                break;
            case 5: // blanks: at the ends they are trimmed, inside they are an error
                if (Chance(70)) {
                    const size_t before = size_t(1 + Below(2));
                    s = std::string(before, ' ') + s + std::string(size_t(Below(2)), ' ');
                } else
                    s.insert(at, Chance(80) ? " " : "\t");
                break;
            case 6:
                s[at] = kPool[Below(int(sizeof kPool) - 1)];
                break;
            case 7: { // a piece of the text repeated elsewhere
                const size_t length = size_t(1 + Below(4));
                s.insert(size_t(Below(int(s.size()) + 1)), s.substr(at, length));
                break;
            }
            case 8:
                s.insert(at, Pick({"-", "^", "DIV", "MOD", "/", "*", "+"}));
                break;
            default: // a bracket pair around a random stretch
                s.insert(size_t(Below(int(s.size()) + 1)), ")");
                s.insert(at, "(");
                break;
            }
        }
        return s;
    }

  private:
    std::mt19937_64 rng_;
    bool calm_ = false;
};
