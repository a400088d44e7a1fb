#pragma once
// A large input's compile writes tens of bytes of working storage for every
// byte of text, nearly all of it new to the process: every first touch of a
// 4 KiB page is a page fault, and those cost more than the compile itself.
#include <cstddef>

// What the input is: sheets, compiled and calculated at once, where time counts
// most; or expressions compiled one by one (the raw mode), whose memory follows
// the text.
enum class InputKind { Sheet, Expression };

// Before an input is read and calculated: grows the C library's heap once, with
// room to spare, and has it keep what is freed. Part of it is prepared ahead:
// its pages filled in by one call, or, from a few MiB on, on huge pages (the
// heap then starts on a huge-page boundary), so that each 2 MiB used costs one
// page fault instead of 512. A sheet gets about what it uses filled in, or its
// whole room on huge pages; an expression only what nearly every text uses,
// since what is prepared counts in the process's memory whether it is used or
// not. Nothing happens for tiny inputs or on systems without these controls.
// Called again with a longer input (the raw mode, line by line), it grows the
// heap again only when more is needed.
void PrepareHeapForInput(std::size_t inputBytes, InputKind kind);
