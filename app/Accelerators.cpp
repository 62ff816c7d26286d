// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Accelerators.h"

#include "app/Unicode.h"

#include <optional>
#include <set>

namespace app {

namespace {

// Gives captions their accelerator marks one after another, so an earlier caption can take the
// letter a later one would have had. Each is decoded to whole characters, freeLetter finds an
// index whose lower-case form is not yet in the shared set, and the marked text is encoded back to
// UTF-8.
std::optional<std::size_t> freeLetter(const std::u32string& caption, const std::set<char32_t>& used)
{
    const auto isFree = [&](std::size_t i) {
        return unicode::isLetterOrDigit(caption[i]) && !used.contains(unicode::toLower(caption[i]));
    };
    for (std::size_t i = 0; i < caption.size(); ++i)
        if ((i == 0 || unicode::isSpace(caption[i - 1])) && isFree(i))
            return i;
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (isFree(i))
            return i;
    return std::nullopt;
}

} // namespace

std::vector<std::string> withAccelerators(const std::vector<std::string>& captions)
{
    std::set<char32_t> used;
    std::vector<std::string> marked;
    for (const std::string& caption : captions) {
        const std::u32string characters = unicode::decodeUtf8(caption);
        const std::optional<std::size_t> letter = freeLetter(characters, used);
        if (letter)
            used.insert(unicode::toLower(characters[*letter]));
        std::u32string result;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // An empty optional equals no index, so a caption without a free letter stays in the
            // list unmarked. "A&B" with A free becomes "&A&&B".
            if (letter == i)
                result += U'&';
            result += characters[i];
            if (characters[i] == U'&')
                result += U'&';
        }
        marked.push_back(unicode::encodeUtf8(result));
    }
    return marked;
}

} // namespace app
