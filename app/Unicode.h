// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Just enough Unicode for the program's own rules on names and captions, in UTF-8 without a toolkit:
// the scripts that file names and menu captions are written in (Latin, Greek, Cyrillic) are covered.
namespace app::unicode {

// Invalid bytes come out as U+FFFD each.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

char32_t toLower(char32_t c);
bool isLetterOrDigit(char32_t c);
bool isSpace(char32_t c);

} // namespace app::unicode
