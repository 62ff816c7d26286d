// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ToolMain.h"

#include <exception>
#include <iostream>

#include <QFileInfo>
#include <QGuiApplication>

namespace art {

int runTool(int argc, char** argv, const std::function<void(const QString& folder)>& job)
{
    // The generators only paint into images; they run at build time where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::cerr << "Usage: " << QFileInfo(args.value(0)).fileName().toStdString() << " <folder>\n";
        return 2;
    }
    try {
        job(args[1]);
    } catch (const std::exception& e) {
        std::cerr << QFileInfo(args[0]).fileName().toStdString() << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace art
