#pragma once
// Runs deeply recursive work on a thread of its own with a stack large enough
// for it; the caller waits, and exceptions reach the caller unchanged.
#include <cstddef>
#include <functional>

void RunWithStack(std::size_t stackBytes, const std::function<void()>& work);
