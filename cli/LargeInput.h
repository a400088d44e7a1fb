#pragma once
// A large input's compile writes tens of bytes of working storage for every
// byte of text, nearly all of it new to the process: every first touch of a
// 4 KiB page is a page fault, and those cost more than the compile itself.
#include <cstddef>

// Before an input is read and calculated: grows the C library's heap once and
// has it keep what is freed. Up to 512 KiB (about what the compile will use)
// the heap's pages are filled in by one call; a larger heap gets room to spare,
// starts on a huge-page boundary and is marked for huge pages, so that each
// 2 MiB the compile uses costs one page fault instead of 512. Nothing happens for tiny inputs or on
// systems without these controls. Called again with a longer input (the raw
// mode, line by line), it grows the heap again only when more is needed.
void PrepareHeapForInput(std::size_t inputBytes);
