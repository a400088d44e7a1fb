#pragma once
// Every error the engine raises. Compilation errors derive from EMathParserError;
// floating-point faults (invalid operation, division by zero, overflow) derive
// from EMathError and are raised by the operation that faults.
#include <stdexcept>
#include <string>
#include <utility>

class EngineError : public std::runtime_error {
  public:
    // The message is kept once, here, and what() reads it: a syntax error's
    // message quotes the text, so a copy in the base would double a long one.
    explicit EngineError(std::string message)
        : std::runtime_error(""), message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* className() const noexcept = 0;
    // The whole message, including any NUL bytes of the expression it quotes.
    const std::string& message() const noexcept { return message_; }

  private:
    std::string message_;
};

#define QH_ENGINE_ERROR(Name, Base)                                                                \
    class Name : public Base {                                                                     \
      public:                                                                                      \
        using Base::Base;                                                                          \
        const char* className() const noexcept override { return #Name; }                          \
    };

class EMathParserError : public EngineError {
  public:
    using EngineError::EngineError;
};
QH_ENGINE_ERROR(EExpressionHasBlanks, EMathParserError)
QH_ENGINE_ERROR(EMissMatchingBracket, EMathParserError)
QH_ENGINE_ERROR(ESyntaxError, EMathParserError)
QH_ENGINE_ERROR(ETooManyNestings, EMathParserError)
QH_ENGINE_ERROR(EExpressionTooComplex, EMathParserError)

enum class FaultKind { InvalidOp, ZeroDivide, Overflow };

class EMathError : public EngineError {
  public:
    using EngineError::EngineError;
    virtual FaultKind kind() const noexcept = 0;
};

#define QH_FAULT(Name, Kind, Message)                                                              \
    class Name : public EMathError {                                                               \
      public:                                                                                      \
        Name() : EMathError(Message) {}                                                            \
        const char* className() const noexcept override { return #Name; }                          \
        FaultKind kind() const noexcept override { return FaultKind::Kind; }                       \
    };

QH_FAULT(EInvalidOp, InvalidOp, "Invalid floating point operation")
QH_FAULT(EZeroDivide, ZeroDivide, "Floating point division by zero")
QH_FAULT(EOverflow, Overflow, "Floating point overflow")

#undef QH_ENGINE_ERROR
#undef QH_FAULT

// Messages of the compilation errors, as the user's tools and scripts see them.
namespace engine_messages {
inline constexpr const char* kHasBlanks = "Expression has blanks";
inline constexpr const char* kMissingBrackets = "Missing brackets in expression";
inline constexpr const char* kSyntaxPrefix = "Error parsing expression:\r";
inline constexpr const char* kTooManyNestings = "Expression contains too many nestings";
inline constexpr const char* kTooComplex = "Expression is too complex";
} // namespace engine_messages
