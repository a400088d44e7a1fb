#pragma once
// Runs deeply recursive work on a thread of its own with a stack large enough
// for it; the caller waits, and exceptions reach the caller unchanged. Returns
// false, without running `work`, when no such thread can be started (address
// space or memory limits).
#include <cstddef>
#include <functional>

namespace qhengine {

[[nodiscard]] bool RunWithStack(std::size_t stackBytes, const std::function<void()>& work);

} // namespace qhengine
