// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unicode.h"

namespace app::unicode {

namespace {

// Converts between UTF-8 and code points and classifies characters by fixed ranges, with no locale
// or shared state. Callers decode first, apply toLower, isLetterOrDigit or isSpace to whole code
// points, then encode the result. Decoding does not fail on bad input: it puts this character in
// place of a byte it cannot use and goes on with the next one.
constexpr char32_t Replacement = 0xFFFD;

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool in(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length. Zero marks a byte that cannot start
        // one, such as a stray continuation byte.
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        if (length == 0 || i + length > text.size()) {
            decoded += Replacement;
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For D0 96, 0x10 is shifted left by 6 and joined with 0x16, giving 0x416, Ж.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = valid && continuation(byte);
            c = (c << 6) | (byte & 0x3F);
        }
        // Overlong forms and surrogates would let one character pass for another.
        constexpr char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        // Only the lead is dropped, so good characters after it survive: E2 28 A1 gives U+FFFD,
        // '(' and U+FFFD. The table is indexed by length, and its entry 0 is not reached.
        if (!valid || c < smallest[length] || c > 0x10FFFF || in(c, 0xD800, 0xDFFF)) {
            decoded += Replacement;
            ++i;
            continue;
        }
        decoded += c;
        i += length;
    }
    return decoded;
}

// The reverse of decodeUtf8, expecting code points up to 0x10FFFF: 0x416 takes the two-byte branch
// and becomes D0 96.
std::string encodeUtf8(std::u32string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (c >> 18));
            encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

char32_t toLower(char32_t c)
{
    if (in(c, U'A', U'Z'))
        return c + 0x20;
    if (in(c, 0xC0, 0xDE) && c != 0xD7) // Latin-1, without the multiplication sign
        return c + 0x20;
    // Latin Extended-A pairs upper, lower, except where the pairing shifts by one.
    if (in(c, 0x100, 0x137) || in(c, 0x14A, 0x177))
        return c | 1;
    // Capitals are odd in these ranges, so 0x139 becomes 0x13A, and c | 1 would leave them
    // unchanged.
    if (in(c, 0x139, 0x148) || in(c, 0x179, 0x17E))
        return (c & 1) ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x130) // İ
        return U'i';
    if (in(c, 0x391, 0x3AB) && c != 0x3A2) // Greek capitals
        return c + 0x20;
    if (c == 0x386)
        return 0x3AC;
    if (in(c, 0x388, 0x38A))
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    if (in(c, 0x410, 0x42F)) // Cyrillic А–Я
        return c + 0x20;
    if (in(c, 0x400, 0x40F)) // Cyrillic Ѐ–Џ
        return c + 0x50;
    // The gap from 0x482 to 0x489 holds a sign and combining marks, which have no case.
    if (in(c, 0x460, 0x481) || in(c, 0x48A, 0x4BF) || in(c, 0x4D0, 0x52F)) // Cyrillic pairs
        return c | 1;
    if (c == 0x4C0)
        return 0x4CF;
    // Here too the capitals are odd: 0x4C1 becomes 0x4C2.
    if (in(c, 0x4C1, 0x4CE))
        return (c & 1) ? c + 1 : c;
    return c;
}

bool isLetterOrDigit(char32_t c)
{
    // The exclusions are signs inside the letter blocks, such as × and ÷ or the Greek question
    // mark 0x37E. Only ASCII digits count as digits.
    return in(c, U'0', U'9') || in(c, U'A', U'Z') || in(c, U'a', U'z') || c == 0xAA || c == 0xB5 || c == 0xBA
        || (in(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || in(c, 0x400, 0x481) || in(c, 0x48A, 0x52F)
        || (in(c, 0x370, 0x3FF) && c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387);
}

bool isSpace(char32_t c)
{
    // No-break spaces count as well, so freeLetter takes a letter after one as the start of a
    // word.
    return in(c, 0x9, 0xD) || c == U' ' || c == 0x85 || c == 0xA0 || c == 0x1680 || in(c, 0x2000, 0x200A) || c == 0x2028
        || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace app::unicode
