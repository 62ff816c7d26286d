// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ErrorReport.h"

#include "app/TextRules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

namespace qt {

// Builds the caption from the executable's path and shows failures in a message box, holding up
// the caller until the user dismisses it.
QString applicationTitle()
{
    const QByteArray file = QFile::encodeName(QCoreApplication::applicationFilePath());
    return QString::fromStdString(app::applicationTitle(file.toStdString()));
}

void reportError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), QString::fromStdString(app::withFullStop(message)),
        QMessageBox::Ok, QApplication::activeWindow());
    // Runs a nested event loop: timers and repaints go on while the box is open.
    box.exec();
}

} // namespace qt
