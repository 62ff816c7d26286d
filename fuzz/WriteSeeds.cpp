// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EveryFormat.h"

#include <fstream>
#include <iostream>

// Writes one file of every form the reader takes into the given folder: the fuzzer's first corpus.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    int n = 0;
    for (const samples::FormatCase& c : samples::everyFormat()) {
        const std::vector<std::uint8_t> bytes = bmpwriter::encode(c.picture, c.format);
        const std::string file = std::string(argv[1]) + "/form-" + std::to_string(n++) + ".bmp";
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "Cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
