#pragma once
// The compiled form of one expression: operations in evaluation order, each
// reading and writing cells by address. The list owns its operations and every
// result and literal cell; variable cells belong to the parser component.
#include "OperationRecord.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qhengine {

// One operation as the evaluator runs it, decoded once (Operations.cpp).
struct RunStep {
    std::uint8_t handler = 0;
    std::uint8_t code = 0;  // the kind, or the built-in function's number
    std::uint8_t first = 0; // where each operand comes from
    std::uint8_t second = 0;
    // What follows the computation: kStoreResult, the result goes to its cell
    // (only when something can read it there: a later step that takes it from
    // memory, or the run's value: the last step's cell, or the cell after a step
    // that can fail); kLastStep, the run ends. The evaluator runs it as a step of
    // its own after this one (PrepareToRun), so that a step with nothing to
    // follow it tests nothing; the commonest sums, differences and products
    // that only store their result store it themselves.
    std::uint8_t after = 0;
    static constexpr std::uint8_t kStoreResult = 1;
    static constexpr std::uint8_t kLastStep = 2;
    // In a lean run (a short list that computes inline), the result is tested
    // for a fault before anything else follows (see markVerifications).
    static constexpr std::uint8_t kVerify = 4;
    // The last step of a lean list whose value a later failed run can return:
    // only a checked run stores it; a lean run keeps its inputs instead
    // (RunRecord::lastFromInputs).
    static constexpr std::uint8_t kStoreWhenChecked = 8;
    // Each operand's cell, or, for a literal that a double holds exactly, its
    // value (a double loads faster than an extended value); `first` and
    // `second` tell which.
    union {
        const ValueCell* a = nullptr;
        double constantA;
    };
    union {
        const ValueCell* b = nullptr;
        double constantB;
    };
    ValueCell* result = nullptr;
    OperationRecord* op = nullptr;
};

// What the evaluator keeps between runs of a list (Operations.cpp).
struct RunRecord {
    // The list may run without checking each result (no drawing, no routine).
    bool uncheckedAllowed = false;
    // Every step computes inline: no library function, no routine of its own.
    bool inlineOnly = false;
    // A prepared list that never runs unchecked: which runner takes it at once
    // (kNotDirect for a list not prepared, and for one that may run unchecked).
    std::uint8_t direct = kNotDirect;
    static constexpr std::uint8_t kNotDirect = 0;
    static constexpr std::uint8_t kDirectChecked = 1;
    static constexpr std::uint8_t kDirectInline = 2; // runs lean
    // A list that runs lean, after a run that failed: it runs checked (which
    // clears the error flag of each operation it reaches) until a run completes.
    static constexpr std::uint8_t kDirectInlineAfterFailure = 3;
    // The last run completed without error or fault, on these values of the
    // cells it reads that the list does not own (the variables). For a list
    // with lastFromInputs: the latest run that completed did, on these values.
    bool clean = false;
    // A lean list that stores no result but the last, and that one only in a
    // checked run: a run that fails makes it again from the inputs kept.
    bool lastFromInputs = false;
    // No step can fail: no run returns a cell, and the last step's result is
    // not stored.
    bool lastUnread = false;
    std::vector<std::pair<ValueCell*, ValueCell>> inputs;
};

class OperationList {
  public:
    OperationList() = default;
    OperationList(const OperationList&) = delete;
    OperationList& operator=(const OperationList&) = delete;
    OperationList(OperationList&& other) noexcept { *this = std::move(other); }
    OperationList& operator=(OperationList&& other) noexcept {
        operations_ = std::move(other.operations_);
        runSteps_ = std::move(other.runSteps_);
        runRecord_ = std::move(other.runRecord_);
        chunks_ = std::move(other.chunks_);
        chunkSize_ = std::exchange(other.chunkSize_, 0);
        cellsUsed_ = std::exchange(other.cellsUsed_, 0);
        other.operations_.clear();
        other.runSteps_.clear();
        other.runRecord_ = RunRecord();
        other.chunks_.clear();
        return *this;
    }

    OperationRecord* First() { return operations_.empty() ? nullptr : &operations_.front(); }
    const std::vector<OperationRecord>& operations() const { return operations_; }
    bool empty() const { return operations_.empty(); }

    // Building: cells keep their addresses for the list's whole life.
    ValueCell* newCell(ValueCell value) {
        if (cellsUsed_ == chunkSize_)
            addChunk(0);
        ValueCell* cell = &chunks_.back().cells[cellsUsed_++];
        *cell = value;
        return cell;
    }
    // Whether `cell` is one of the list's own cells (a result or a literal).
    bool ownsCell(const ValueCell* cell) const { return cellNumber(cell) != kNotOwned; }
    // The number of one of the list's own cells, counted over its blocks from 0
    // (below cellCapacity()); kNotOwned for any other cell. The blocks double in
    // size, so the newest, largest ones are looked at first.
    static constexpr std::size_t kNotOwned = std::size_t(-1);
    std::size_t cellNumber(const ValueCell* cell) const {
        const std::less<const ValueCell*> before;
        for (auto chunk = chunks_.rbegin(); chunk != chunks_.rend(); ++chunk)
            if (!before(cell, chunk->cells.get()) && before(cell, chunk->cells.get() + chunk->size))
                return chunk->first + std::size_t(cell - chunk->cells.get());
        return kNotOwned;
    }
    std::size_t cellCapacity() const {
        return chunks_.empty() ? 0 : chunks_.back().first + chunks_.back().size;
    }
    // Room for `count` more cells in one block (a builder that knows its count).
    void reserveCells(std::size_t count) {
        if (chunkSize_ - cellsUsed_ < count)
            addChunk(count);
    }
    // Changing the operations drops the decoded steps (PrepareToRun makes them again).
    std::vector<OperationRecord>& mutableOperations() {
        runSteps_.clear();
        runRecord_ = RunRecord();
        return operations_;
    }

    // How each operation runs, decoded once for the evaluator (Operations.h).
    const std::vector<RunStep>& runSteps() const { return runSteps_; }
    std::vector<RunStep>& runStepsToPrepare() { return runSteps_; }
    RunRecord& runRecord() { return runRecord_; }

  private:
    std::vector<OperationRecord> operations_;
    std::vector<RunStep> runSteps_;
    RunRecord runRecord_;
    void addChunk(std::size_t atLeast) {
        chunkSize_ = std::max({atLeast, chunkSize_ * 2, std::size_t(16)});
        chunks_.push_back(
            {std::make_unique_for_overwrite<ValueCell[]>(chunkSize_), chunkSize_, cellCapacity()});
        cellsUsed_ = 0;
    }

    // Cells in blocks that never move; each block twice the size of the last.
    struct Chunk {
        std::unique_ptr<ValueCell[]> cells;
        std::size_t size = 0;
        std::size_t first = 0; // the number of its first cell
    };
    std::vector<Chunk> chunks_;
    std::size_t chunkSize_ = 0;
    std::size_t cellsUsed_ = 0;
};

} // namespace qhengine
