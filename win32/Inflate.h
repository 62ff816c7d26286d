// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace win32 {

// The bytes a gzip stream holds. Throws std::logic_error when the stream is not whole: it comes from the
// program's own resources.
std::vector<std::uint8_t> gunzip(std::span<const std::uint8_t> stream);

} // namespace win32
