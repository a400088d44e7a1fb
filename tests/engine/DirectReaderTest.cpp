// The one-pass reader of common forms must give exactly the list the
// recognisers give: the same operations in the same order, reading the same
// variable cells, literal values and earlier results, with the same routines.
// Texts it declines go to the recognisers, so a decline is never wrong; an
// acceptance that differs in anything is.
#include "DirectReader.h"
#include "ExpressionGenerator.h"
#include "InputFamilies.h"
#include "MDP10Build.h"
#include "RecognizerRules.h"
#include "ReferenceCompiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace qhengine;
using reference::ParserWithTables;

// Prepares a text the way the compiler does before reading it (no blanks are
// generated, so trimming is all).
std::string Prepared(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

class ListShape {
  public:
    explicit ListShape(const ParserWithTables& parser) {
        for (const auto& [name, cell] : parser.variables().entries())
            names_[cell] = name;
        for (const auto* table : {&parser.functionsOne(), &parser.functionsTwo()})
            for (const auto& [name, routine] : table->entries())
                routines_[reinterpret_cast<const void*>(routine)] = name;
    }

    // One line per operation: kind, routine, operands, e.g. "3 - X #1 -> #2".
    std::string Of(const OperationList& list) const {
        std::map<const ValueCell*, int> results;
        std::string out;
        int index = 0;
        for (const OperationRecord& op : list.operations()) {
            ++index;
            out += std::to_string(op.Kind) + " " + routine(op.Routine) + " " +
                   cell(op.Operand1, results) + " " + cell(op.Operand2, results);
            if (op.ResultCell == op.Operand1 && list.operations().size() == 1)
                out += " -> same";
            results[op.ResultCell] = index;
            out += "; ";
        }
        return out;
    }

  private:
    std::string routine(OperationRoutine r) const {
        if (!r)
            return "-";
        const auto it = routines_.find(reinterpret_cast<const void*>(r));
        return it == routines_.end() ? "?" : it->second;
    }

    std::string cell(const ValueCell* c, const std::map<const ValueCell*, int>& results) const {
        if (!c)
            return "null";
        if (const auto it = names_.find(c); it != names_.end())
            return it->second;
        if (const auto it = results.find(c); it != results.end())
            return "#" + std::to_string(it->second);
        // A literal: its ten bytes.
        unsigned char bytes[10];
        std::memcpy(bytes, c, sizeof bytes);
        std::string hex;
        char digits[3];
        for (unsigned char b : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", b);
            hex += digits;
        }
        return "=" + hex;
    }

    std::map<const ValueCell*, std::string> names_;
    std::map<const void*, std::string> routines_;
};

struct Tally {
    int compared = 0;
    int readDirect = 0;
    int differences = 0;
};

class BothRoutes {
  public:
    BothRoutes() : shape_(parser_) {}

    // Compiles `text` both ways and records any difference as a failure.
    void Check(const std::string& text, Tally& tally) {
        ++tally.compared;
        OperationList direct;
        std::string got;
        try {
            if (!ReadDirect(Prepared(text), parser_.variables(), parser_.functionsOne(),
                            parser_.functionsTwo(), direct))
                return;
            got = shape_.Of(direct);
        } catch (const EngineError& e) {
            got = Outcome(e);
        }
        ++tally.readDirect;
        const std::string expected = byRecognizers(text);
        if (expected != got && ++tally.differences <= 20)
            ADD_FAILURE() << "expression: " << text << "\n  recognisers: " << expected
                          << "\n  direct:      " << got;
    }

    bool Reads(const std::string& text) {
        OperationList list;
        return ReadDirect(Prepared(text), parser_.variables(), parser_.functionsOne(),
                          parser_.functionsTwo(), list);
    }

  private:
    std::string byRecognizers(const std::string& text) {
        try {
            return shape_.Of(BuildOperationListByRecognizers(
                text, parser_.variables(), parser_.functionsOne(), parser_.functionsTwo(), true));
        } catch (const EngineError& e) {
            return Outcome(e);
        }
    }
    static std::string Outcome(const EngineError& e) {
        return std::string(e.className()) + ": " + e.what();
    }

    ParserWithTables parser_;
    ListShape shape_;
};

// Texts at the edges of what the reader takes: each must either be declined or
// read exactly as the recognisers read it.
const char* const kEdgeTexts[] = {
    "1+2*3-6+2^3+9/3",
    "SIN(X)^2+COS(X)^2",
    "(X+1)*(Y-2)/(X*Y+3)",
    "SQRT(X*X+Y*Y)",
    "MAX(MIN(X,2),3)+ABS(-X)",
    "EXP(LN(X+1))",
    "((2))",
    "PI",
    "-PI",
    "-PI^2",
    "2*-PI",
    "-5+3",
    "-2*3",
    "2*-3",
    "2--3",
    "-2^2",
    "2^-1",
    "2*-3^2",
    "2+-3^2*4",
    "1--3^2",
    "8/-3*4",
    "-3DIV2",
    "-X^2+1",
    "-(3)",
    "-(X)^2",
    "(-X)^2",
    "-SIN(X)*2",
    "-X*Y",
    "-1-2",
    "-X-1",
    "--3",
    "2*-X",
    "2--X",
    "2^-X",
    "2^3^2",
    "2(3)",
    "2PI",
    "3%",
    "(2^3)^2",
    "2^(3^2)",
    "8/2/2",
    "8/2*4",
    "8DIV2DIV2",
    "8MOD5DIV2",
    "8DIV5MOD2",
    "7MOD4*2",
    "2*7MOD4",
    "XDIVY",
    "7MOD-2",
    "7DIV-2*3",
    "2DIV-3^2",
    "8MOD(3)",
    "XMOD-X",
    "1MOD",
    "MOD-1",
    "1MOD-1MOD-1",
    "XMODDIVY",
    "XMODD",
    "DDIVD",
    "2DIVSIN(X)",
    "E+2",
    "E5",
    ".",
    "E",
    "1E5+2",
    "X*E+1",
    "E+E",
    "E-X",
    "E-(2)",
    "E+.5",
    "X+E-E1",
    "SIN(E-1)",
    "MAX(E,E-2)",
    "-E+3",
    "2^E+2",
    "-2^E+2",
    "5.+.5",
    "X^0",
    "X^2.5",
    "X^Y",
    "X^4",
    "X^(2)",
    "X^-2",
    "X^2147483648",
    "X^1E19",
    "MAX(1,2)",
    "MAX(1)",
    "SIN(1,2)",
    "SIN()",
    "MAX((X),2)",
    "(1)+(2)",
    ")1+2(",
    "1+2-3",
    "1-2+3",
    "1-2-3",
    "1*2*3",
    "1+2+3",
    "-X+1",
    "-X*2-1",
    "(-X)-1",
    "0-1-2",
    "1+-3-4",
    "1*-3-4",
    "+2",
    "1++2",
    "1*+2",
    "X(2)",
    "99999999999999999999999",
    "1.2.3",
    "LOG10(100)",
    "LOGN(2,8)",
    "INTPOWER(2,10)",
    "POWER(2,0.5)",
    "-MAX(1,2)",
    "ABS(-3^2)",
    "A+B*C-D/E",
    "A^B",
    "-A^-2",
    "(-2)^2",
    "-(-2)",
    // Literals with an exponent, whose sign is no operator.
    "E1+E1",
    "1E+5+X",
    "X-1E-5-2",
    "2DIV1E+5",
    "1E+5X",
    ".E+5",
    "-1E5^2",
    "1E+5^2",
    "2^1E+3",
    "2*-1E+5",
    "1E4933",
    "1E4933-1",
    "SIN(1E-2)",
};

TEST(DirectReader, EdgeTextsReadAsTheRecognisersReadThem) {
    BothRoutes routes;
    Tally tally;
    for (const char* text : kEdgeTexts)
        routes.Check(text, tally);
    // A literal beyond the extended range, alone and first in a chain: the
    // recognisers raise the overflow, or the nesting error they meet first.
    for (const std::string& text :
         {std::string(5000, '9'), std::string(5000, '9') + "-1", "-" + std::string(5000, '9')})
        routes.Check(text, tally);
    EXPECT_EQ(tally.differences, 0);
    // The everyday forms must not all fall back to the recognisers.
    for (const char* everyday : {"1+2*3-6+2^3+9/3", "(X+1)*(Y-2)/(X*Y+3)", "-X^2+1", "2*-3", "E+E",
                                 "E-X", "E1+E1", "1E+5+X", "X-1E-5-2"})
        EXPECT_TRUE(routes.Reads(everyday)) << everyday;
    // Texts whose reading a one-pass reader would get wrong must be declined.
    for (const char* tricky : {"E+2", "X+E-2", "-2^E+2", "-1-2", "-X-1", "2*-X", "2^3^2", "+2"})
        EXPECT_FALSE(routes.Reads(tricky)) << tricky;
}

TEST(DirectReader, GeneratedTextsReadAsTheRecognisersReadThem) {
    BothRoutes routes;
    Tally tally;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 500; ++i) {
            const std::string e = gen.Expression(1 + gen.Below(6));
            routes.Check(e, tally);
            routes.Check(gen.Mutate(e, 1 + gen.Below(3)), tally);
        }
    }
    for (std::uint64_t seed = 1001; seed <= 1010; ++seed) {
        ExpressionGenerator gen(seed);
        for (int i = 0; i < 60; ++i) {
            const std::string e = gen.LongExpression([](const std::string&) { return true; });
            routes.Check(e, tally);
            routes.Check(gen.Mutate(e, 1 + gen.Below(2)), tally);
        }
    }
    std::printf("[ direct ] %d compared, %d read directly, %d differences\n", tally.compared,
                tally.readDirect, tally.differences);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(tally.readDirect, tally.compared / 5);
}

// Short random strings of the tokens the reader knows, in any order: most are
// no expression, and those it reads cover every pair of neighbouring tokens.
TEST(DirectReader, TokenSoupReadsAsTheRecognisersReadIt) {
    static const char* const kTokens[] = {
        "1", "2",    "0.5",  ".", "PI",         "X",   "Y",   "E",  "D",  "-",
        "-", "+",    "*",    "/", "^",          "DIV", "MOD", "(",  "(",  ")",
        ")", "SIN(", "MAX(", ",", "2147483648", "3",   "1E",  "E1", ".5E"};
    BothRoutes routes;
    Tally tally;
    ExpressionGenerator gen(77);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int length = 1 + gen.Below(9);
        for (int t = 0; t < length; ++t)
            text += gen.Pick(kTokens);
        routes.Check(text, tally);
    }
    std::printf("[ token soup ] %d compared, %d read directly, %d differences\n", tally.compared,
                tally.readDirect, tally.differences);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(tally.readDirect, 5000);
}

TEST(DirectReader, InputFamiliesReadAsTheRecognisersReadThem) {
    BothRoutes routes;
    Tally tally;
    for (const families::Family& family : families::All())
        for (std::size_t size : {16u, 64u, 1000u, 5000u})
            routes.Check(family.make(size), tally);
    EXPECT_EQ(tally.differences, 0);
}

// Whole expressions just within the table's levels and just past them, with the
// deep part on either side, and trees both deep and with a crowded level: the
// reader raises the recognisers' error itself or leaves the text to them.
TEST(DirectReader, TreesAtTheTablesLimitsReadAsTheRecognisersReadThem) {
    const auto chain = [](const std::string& term, const std::string& op, int terms) {
        std::string s = term;
        for (int i = 1; i < terms; ++i)
            s += op + term;
        return s;
    };
    // A balanced sum of 2^k ones in brackets: 2^(k-1) operations on its deepest level.
    const auto balanced = [](int k) {
        std::string s = "1";
        for (int i = 0; i < k; ++i)
            s = "(" + s + ")+(" + s + ")";
        return s;
    };
    const std::string wide = balanced(14); // 8,192 operations on one level, 15 levels deep
    const std::string texts[] = {
        chain("1", "+", 2048),
        chain("1", "+", 2049),
        chain("X", "-", 2050),
        chain("2", "*", 2049) + "-X",
        "X-" + chain("2", "*", 2049),
        chain("1", "/", 2049),
        chain("SIN(", "", 2048) + "1" + std::string(2048, ')'),
        chain("SIN(", "", 2049) + "1" + std::string(2049, ')'),
        chain("-(", "", 2049) + "X" + std::string(2049, ')'),
        chain("1", "+", 2049) + "+" + wide,
        wide + "+" + chain("1", "+", 2049),
        chain("1", "+", 2049) + "+",
        // A literal beyond the extended range, met after a level too deep or before it.
        std::string(5000, '9') + chain("-1", "", 2049),
        std::string(5000, '9') + chain("-1", "", 2047),
        std::string(5000, '9') + "+(" + chain("X", "-", 2050) + ")",
        "(" + chain("X", "-", 2050) + ")+" + std::string(5000, '9'),
    };
    BothRoutes routes;
    Tally tally;
    for (const std::string& text : texts)
        routes.Check(text, tally);
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GE(tally.readDirect, 6); // the deep whole expressions, not left to the recognisers
}

// A reading that makes no list (the recognisers' check of a range) folds long
// chains of + and * as it goes; what it reports must stay what the whole
// chain is: read or declined, the forms that accept it, and whether it is plain.
TEST(DirectReader, ReadingARangeReportsTheWholeChain) {
    struct Row {
        const char* name;
        std::string text;
        bool reads;
        RecognizerSet forms;
        bool plain;
    };
    const std::string sum = families::Cat({"1", families::Repeat("+X", 6000)});
    const std::string product = families::Cat({"2", families::Repeat("*X", 6000)});
    const Row rows[] = {
        {"sum of three", "1+2+3", true, bit(kRecAdd), false},
        {"product of three", "1*2*3", true, bit(kRecMultiply), false},
        {"long sum", sum, true, bit(kRecAdd), false},
        {"long product", product, true, bit(kRecMultiply), false},
        {"products in a sum", "1*2+3*4*5+6*7", true, bit(kRecAdd), false},
        {"sum after a product chain", "1*2*3+4", true, bit(kRecAdd), false},
        {"difference ending a sum", "1+2+3-4", true, bit(kRecAdd), false},
        {"quotients in a product", "1/2*3/4*5", true, bit(kRecMultiply), false},
        {"negated power first", "-2^X*3*4", true, bit(kRecMultiply), false},
        {"calls and brackets", "SIN(1)+MAX(1,2)+(X+1)+Y", true, bit(kRecAdd), false},
        {"chain inside brackets", "(1+2+3)", true, bit(kRecAdd), true},
        {"chain as an argument", "SIN(1*2*3)", true, bit(kRecFunctionOne), false},
        {"sum ending in an operator", families::Cat({sum, "+"}), false, 0, false},
        {"product ending in an operator", "X*Y*Z*", false, 0, false},
        {"chain broken by a comma", "1+2+3,4", false, 0, false},
    };
    const ParserWithTables parser;
    for (const Row& row : rows) {
        RecognizerSet forms = 0;
        bool plain = false;
        const bool reads = ReadsAsTerm(row.text, parser.variables(), parser.functionsOne(),
                                       parser.functionsTwo(), &forms, &plain);
        EXPECT_EQ(reads, row.reads) << row.name;
        if (reads && row.reads) {
            EXPECT_EQ(forms, row.forms) << row.name;
            EXPECT_EQ(plain, row.plain) << row.name;
        }
    }
}

} // namespace
