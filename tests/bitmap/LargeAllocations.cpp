// SPDX-License-Identifier: GPL-3.0-or-later
#include "LargeAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Zero: nobody is counting.
std::atomic<std::size_t> threshold { 0 };
std::atomic<int> counted { 0 };

} // namespace

LargeAllocations::LargeAllocations(std::size_t atLeast)
{
    counted = 0;
    threshold = atLeast;
}

LargeAllocations::~LargeAllocations()
{
    threshold = 0;
}

int LargeAllocations::count() const
{
    return counted;
}

// The C++ library's other forms of new and delete, arrays and nothrow, come through these.
void* operator new(std::size_t size)
{
    const std::size_t atLeast = threshold;
    if (atLeast != 0 && size >= atLeast)
        ++counted;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
