// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/BmpWriter.h"

#include <ostream>
#include <string>
#include <vector>

namespace samples {

// One valid file of every form the reader takes, with the picture it holds; odd widths need row padding.
struct FormatCase {
    std::string name;
    bmpwriter::Format format;
    bmpwriter::Picture picture;
};

// Names a row where a test prints it.
inline std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.name;
}

const std::vector<FormatCase>& everyFormat();

} // namespace samples
