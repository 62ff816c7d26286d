// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TextRules.h"

#include "app/Unicode.h"

namespace app {

// Applies the text rules to decoded characters, not bytes, so Cyrillic names and messages are
// handled by whole letters.
std::string applicationTitle(const std::filesystem::path& executable)
{
    const std::u8string name = executable.filename().u8string();
    std::u32string title = unicode::decodeUtf8({ reinterpret_cast<const char*>(name.data()), name.size() });
    // Without a full stop find gives npos, which erase would reject by throwing; the title's size
    // instead erases nothing.
    title.erase(std::min(title.find(U'.'), title.size()));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = unicode::toLower(title[i]);
    return unicode::encodeUtf8(title);
}

std::string withFullStop(std::string_view message)
{
    const std::u32string characters = unicode::decodeUtf8(message);
    // '?' (0x3F) gets a full stop after it; '!' (0x21) does not.
    if (!characters.empty() && characters.back() > U'.')
        return std::string(message) + '.';
    return std::string(message);
}

} // namespace app
