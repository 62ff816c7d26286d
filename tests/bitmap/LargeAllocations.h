// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Counts what operator new hands out in blocks of at least a given size while one of these lives, so a test can
// tell a buffer kept from one made anew. The test program's operator new does the counting.
class LargeAllocations {
public:
    explicit LargeAllocations(std::size_t atLeast);
    ~LargeAllocations();
    LargeAllocations(const LargeAllocations&) = delete;
    LargeAllocations& operator=(const LargeAllocations&) = delete;

    int count() const;
};
