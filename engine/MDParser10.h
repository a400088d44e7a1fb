#pragma once
// The parser component: set Expression to compile a text, read Value to run
// the compiled operations. Compilation errors are raised (or passed to
// OnParserError); domain errors during a run set CalcError; floating-point
// faults during a run are raised as EMathError.
#include "EngineErrors.h"
#include "OperationList.h"
#include "Operations.h"
#include "SymbolTables.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TMDCustomParser;
using TMDParserExceptionEvent =
    std::function<void(TMDCustomParser& Sender, const std::exception& E)>;

class TMDCustomParser {
  public:
    TMDCustomParser();
    virtual ~TMDCustomParser();
    TMDCustomParser(const TMDCustomParser&) = delete;
    TMDCustomParser& operator=(const TMDCustomParser&) = delete;

    const std::string& Expression() const { return expression_; }
    void SetExpression(std::string_view text) { ParseExpression(text); }

    // Inline, so that a run costs one call. The run clears the flag before its
    // first step and sets it only on a domain error: a fault leaves it false.
    ValueCell Value() {
        if (operations_.empty())
            return 0; // CalcError stays as the last run left it
        return qhengine::operations::RunOperationList(operations_, calcError_);
    }
    bool CalcError() const { return calcError_; }

    bool PascalNumberformat() const { return pascalNumberformat_; }
    void SetPascalNumberformat(bool value) { pascalNumberformat_ = value; }

    const TMDParserExceptionEvent& OnParserError() const { return onParserError_; }
    void SetOnParserError(TMDParserExceptionEvent handler) { onParserError_ = std::move(handler); }

    // Kinds of the compiled operations in evaluation order; empty without a list.
    std::vector<std::uint8_t> OperationKinds() const;

  protected:
    // The built-in variables: A, B, C, D, E, X, Y, T.
    ValueCell cellA_ = 0, cellB_ = 0, cellC_ = 0, cellD_ = 0, cellE_ = 0, cellX_ = 0, cellY_ = 0,
              cellT_ = 0;
    qhengine::VariableTable Variables{qhengine::DuplicateNames::Ignore};
    qhengine::FunctionTable FunctionsOne{qhengine::DuplicateNames::Error};
    qhengine::FunctionTable FunctionsTwo{qhengine::DuplicateNames::Error};

  private:
    void ParseExpression(std::string_view text);
    void FreeOperationList();
    void ClearVariables();

    bool calcError_ = false;
    std::string expression_;
    bool pascalNumberformat_ = true;
    qhengine::OperationList operations_;
    TMDParserExceptionEvent onParserError_;
};

class TMDParser : public TMDCustomParser {
  public:
    TMDParser();

    ValueCell A() const { return cellA_; }
    ValueCell B() const { return cellB_; }
    ValueCell C() const { return cellC_; }
    ValueCell D() const { return cellD_; }
    ValueCell E() const { return cellE_; }
    ValueCell T() const { return cellT_; }
    ValueCell X() const { return cellX_; }
    ValueCell Y() const { return cellY_; }
    // By reference: a value the caller holds in memory is copied as bytes.
    void SetA(const ValueCell& v) { CopyValue(cellA_, v); }
    void SetB(const ValueCell& v) { CopyValue(cellB_, v); }
    void SetC(const ValueCell& v) { CopyValue(cellC_, v); }
    void SetD(const ValueCell& v) { CopyValue(cellD_, v); }
    void SetE(const ValueCell& v) { CopyValue(cellE_, v); }
    void SetT(const ValueCell& v) { CopyValue(cellT_, v); }
    void SetX(const ValueCell& v) { CopyValue(cellX_, v); }
    void SetY(const ValueCell& v) { CopyValue(cellY_, v); }
};
