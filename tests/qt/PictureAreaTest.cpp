// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PictureArea.h"

#include "support/Samples.h"
#include "support/qt/FrameFolder.h"

#include <QFile>
#include <QScreen>
#include <QTest>

// A picture with an alpha mask is drawn over the window's colour; the reader's flag, not the depth, says which.
class PictureAreaTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAPictureWithAlphaOverTheWindow();
};

void PictureAreaTest::drawsAPictureWithAlphaOverTheWindow()
{
    const QColor background(0x20, 0x40, 0x60);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    window.setPalette(palette);
    window.resize(20, 10);
    auto* area = new qt::PictureArea(&window);
    area->move(5, 5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // An opaque blue picture first, so that what is under the next one is blue unless the window is drawn again.
    QtFrameFolder folder;
    QImage blue(2, 1, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(folder.framePath(0), "BMP"));
    area->load(QFile::encodeName(folder.framePath(0)).toStdString());
    const std::vector<std::uint8_t> bytes = samples::transparentThenOpaque();
    folder.writeBytes(1, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    area->load(QFile::encodeName(folder.framePath(1)).toStdString());
    QCOMPARE(area->size(), QSize(2, 1));

    // What the window really shows, from its backing store.
    const QImage drawn = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(drawn.pixel(5, 5)), background);
    QCOMPARE(QColor(drawn.pixel(6, 5)), QColor(Qt::green));
}

QTEST_MAIN(PictureAreaTest)
#include "PictureAreaTest.moc"
