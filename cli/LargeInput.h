#pragma once
// A large input's compile writes tens of bytes of working storage for every
// byte of text, nearly all of it new to the process: every first touch of a
// 4 KiB page is a page fault, and those cost more than the compile itself.
#include <cstddef>

// Before a large input is calculated: grows the C library's heap once to about
// what the compile will use, asks the kernel to back it with huge pages where
// it can, and has the heap keep what is freed, so the compile's storage costs a
// few hundred page faults instead of thousands. Nothing happens for small
// inputs or on systems without these controls.
void PrepareHeapForInput(std::size_t inputBytes);
