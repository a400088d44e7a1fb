#pragma once
// Helpers for the engine tests: compile and run an expression on a fresh
// component and describe the outcome the way the console calculator prints it.
#include "MDParser10.h"

#include <string>
#include <vector>

struct Outcome {
    enum Kind { Value, CompileError, Fault } kind = Value;
    ValueCell value = 0;
    bool calcError = false;
    std::string errorClass; // compile error class, or the fault class
    std::string message;
    std::vector<std::uint8_t> ops;
};

Outcome Evaluate(TMDParser& parser, const std::string& expression);
Outcome Evaluate(const std::string& expression);
std::string KindsText(const std::vector<std::uint8_t>& kinds);

// A test name from an expression: its letters and digits, its other characters
// spelled as words ("2^-1" gives "2PowMinus1"), then the row number.
std::string CaseName(const std::string& expression, std::size_t row);

// Names parameterised rows after the expression field of their case.
struct ExpressionName {
    template <class Info> std::string operator()(const Info& info) const {
        return CaseName(expressionOf(info.param), info.index);
    }
    template <class Case> static std::string expressionOf(const Case& c) { return c.expression; }
    static std::string expressionOf(const char* c) { return c; }
};
