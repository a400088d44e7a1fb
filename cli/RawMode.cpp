/*
 * Runs the raw mode: each input line is compiled by one parser kept for the whole run, then
 * evaluated, and exactly one result line is written. The line is "ok" with the value to 21
 * significant digits and the calc-error flag, plus the operation kinds when asked; "fault" with
 * the math fault's kind; or "error" with the engine error's class and message.
 */
#include "RawMode.h"
#include "LargeInput.h"
#include "MDParser10.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string>

namespace {

const char* faultName(FaultKind kind) {
    switch (kind) {
    case FaultKind::InvalidOp:
        return "InvalidOp";
    case FaultKind::ZeroDivide:
        return "ZeroDivide";
    case FaultKind::Overflow:
        return "Overflow";
    }
    // Reached only for a kind the switch does not name, which then reads as InvalidOp.
    return "InvalidOp";
}

// %.21Lg, independent of the process locale.
std::string formatValue(ValueCell value) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 21).ptr;
    return std::string(buffer, end);
}

std::string escapeCarriageReturns(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

std::string operationKinds(const TMDParser& parser) {
    std::string out;
    // The kinds are written as numbers joined by commas, such as 1,4,4. A parser with no
    // operations gives an empty list.
    for (std::uint8_t kind : parser.OperationKinds()) {
        if (!out.empty())
            out += ',';
        out += std::to_string(kind);
    }
    return out;
}

} // namespace

int runRawMode(std::istream& in, std::ostream& out, bool showOperations) {
    TMDParser parser;
    std::string line;
    std::size_t longest = 0;
    while (out && std::getline(in, line)) { // an output that fails ends the run
        // Only a new longest line prepares the heap, and PrepareHeapForInput itself grows it only
        // when the room needed exceeds what was prepared before.
        if (line.size() > longest) {
            longest = line.size();
            PrepareHeapForInput(longest, InputKind::Expression);
        }
        try {
            parser.SetExpression(line);
        } catch (const EMathError& fault) {
            out << "fault " << faultName(fault.kind()) << '\n';
            continue;
        } catch (const EngineError& error) {
            out << "error " << error.className() << ' ' << escapeCarriageReturns(error.message())
                << '\n';
            continue;
        }
        try {
            const ValueCell value = parser.Value();
            out << "ok " << formatValue(value) << " calcerror=" << (parser.CalcError() ? 1 : 0);
            if (showOperations)
                out << " ops=" << operationKinds(parser);
            out << '\n';
        } catch (const EMathError& fault) {
            // The ok line is written only after Value returns, so a fault while evaluating leaves
            // just this line.
            out << "fault " << faultName(fault.kind()) << '\n';
        }
    }
    out.flush();
    // The status is always 0: faults and errors are reported in the output, not in the status.
    return 0;
}
