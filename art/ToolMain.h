// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

namespace art {

// The body of the two command-line generators: checks for the one folder argument, runs `job` on it
// under a GUI application (text needs its fonts), and turns errors into a message and exit status 1.
int runTool(int argc, char** argv, const std::function<void(const QString& folder)>& job);

} // namespace art
