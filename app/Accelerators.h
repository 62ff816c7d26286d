// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace app {

// Marks one accelerator letter with '&' in each caption, distinct among the captions (case-insensitive): the
// first free letter that starts a word, else the first free letter or digit anywhere. A caption's own '&' is
// doubled, so it shows as itself. Captions are UTF-8.
std::vector<std::string> withAccelerators(const std::vector<std::string>& captions);

} // namespace app
