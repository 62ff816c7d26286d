// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PictureArea.h"
#include "support/qt/FrameFolder.h"

#include <cmath>

#include <QFile>
#include <QTest>

// On a screen of higher density the picture is drawn to the scale of everything else: crisp, each of its pixels
// a square of screen pixels, at whole-number scales; smoothed only between them. Run at QT_SCALE_FACTOR 2 and 1.5.
class PictureScalingTest : public QObject {
    Q_OBJECT

private slots:
    void pictureFollowsTheScreensScale();
};

void PictureScalingTest::pictureFollowsTheScreensScale()
{
    // Single black and white pixels: any smoothing turns some of them grey.
    QImage checkers(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < checkers.height(); ++y)
        for (int x = 0; x < checkers.width(); ++x)
            checkers.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QtFrameFolder folder;
    const QString file = folder.framePath(1);
    QVERIFY(checkers.save(file, "BMP"));

    qt::PictureArea area;
    area.load(QFile::encodeName(file).toStdString());
    QCOMPARE(area.size(), checkers.size());
    const qreal ratio = area.devicePixelRatioF();
    QVERIFY2(ratio > 1, "run this test with QT_SCALE_FACTOR above 1");
    const QImage drawn = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), (QSizeF(checkers.size()) * ratio).toSize());

    bool grey = false;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            grey = grey || (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255));
            if (ratio == std::floor(ratio)) {
                const QRgb source = checkers.pixel(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
                QCOMPARE(pixel, source);
            }
        }
    QCOMPARE(grey, ratio != std::floor(ratio));
}

QTEST_MAIN(PictureScalingTest)
#include "PictureScalingTest.moc"
