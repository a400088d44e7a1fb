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
    std::string errorClass;   // compile error class, or the fault class
    std::string message;
    std::vector<std::uint8_t> ops;
};

Outcome Evaluate(TMDParser& parser, const std::string& expression);
Outcome Evaluate(const std::string& expression);
std::string KindsText(const std::vector<std::uint8_t>& kinds);
