// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorReport.h"

#include "common/TextRules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

namespace gui {

QString applicationTitle()
{
    const QByteArray file = QFile::encodeName(QCoreApplication::applicationFilePath());
    return QString::fromStdString(common::applicationTitle(file.toStdString()));
}

void reportError(const std::string& message)
{
    // activeWindow() may be null, which leaves the box without an owner. exec() runs its own event
    // loop and returns only after the user has dismissed the box, so callers wait here.
    QMessageBox box(QMessageBox::Critical, applicationTitle(), QString::fromStdString(common::withFullStop(message)),
        QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace gui
