// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconSizes.h"
#include "qt/About.h"
#include "qt/Fonts.h"
#include "qt/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    qt::installFontFallbacks();
    QIcon icon;
    for (int size : qt::iconSizes)
        icon.addFile(QStringLiteral(":/assets/icons/kestrum-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    // Frames come from beside the executable, never from the working directory.
    TForm1 Form1(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    // A dialog of the main window: window managers keep it with that window and give it no taskbar button.
    TAboutBox AboutBox(&Form1);
    QObject::connect(&Form1, &TForm1::aboutRequested, &AboutBox, &TAboutBox::present);

    Form1.show();
    return QApplication::exec();
}
