// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QWidget>

// The toolkit's floor: an empty window of the main window's size, nothing else.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(731, 495);
    window.show();
    return QApplication::exec();
}
