#pragma once
// The compiled form of one expression: operations in evaluation order, each
// reading and writing cells by address. The list owns its operations and every
// result and literal cell; variable cells belong to the parser component.
#include "OperationRecord.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace qhengine {

class OperationList {
  public:
    OperationList() = default;
    OperationList(const OperationList&) = delete;
    OperationList& operator=(const OperationList&) = delete;
    OperationList(OperationList&&) = default;
    OperationList& operator=(OperationList&&) = default;

    OperationRecord* First() { return operations_.empty() ? nullptr : &operations_.front(); }
    const std::vector<OperationRecord>& operations() const { return operations_; }
    bool empty() const { return operations_.empty(); }

    // Building: cells keep their addresses for the list's whole life.
    ValueCell* newCell(ValueCell value) {
        cells_.push_back(value);
        return &cells_.back();
    }
    std::vector<OperationRecord>& mutableOperations() { return operations_; }

    // How each operation runs, decoded once for the evaluator (Operations.h).
    const std::vector<std::uint8_t>& runCodes() const { return runCodes_; }
    void setRunCodes(std::vector<std::uint8_t> codes) { runCodes_ = std::move(codes); }

  private:
    std::vector<OperationRecord> operations_;
    std::vector<std::uint8_t> runCodes_;
    std::deque<ValueCell> cells_;
};

} // namespace qhengine
