// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpBytes.h"
#include "qt/PictureArea.h"
#include "qt/Unit1.h"
#include "support/qt/FrameFolder.h"
#include "support/qt/ReportWatcher.h"
#include "support/qt/ShownPicture.h"

#include <QBuffer>
#include <QTest>

// Every way of writing a Windows bitmap plays exactly, whatever its size, and the picture area takes that size.
class FrameVariantsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with plays() by its name and runs plays() once for each row added here.
    void plays_data();
    void plays();
};

namespace {

// Two bands, so rows stored upside down show; two colours that every encoding holds exactly, 5-bit channels
// included (132 and 66 are 16 and 8 of 31, 8 is 1 of 31).
QImage twoBands(int width, int height)
{
    // Callers compare this image with the picture shown, so it is built in RGB32, without an alpha
    // channel.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(132, 0, 66));
    // The top band is a third of the height rounded up: 134 rows of 400, 15 of 45. A height of 1
    // gives (1 + 2) / 3 = 1, so a single pixel takes the top colour.
    for (int y = 0; y < (height + 2) / 3; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(8, 255, 255));
    return image;
}

// Qt's own BMP writer makes these files, so the rows that vary the size do not depend on
// bmpwriter.
QByteArray ordinary24(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace

void FrameVariantsTest::plays_data()
{
    using namespace bmpwriter;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    const QImage frame = twoBands(600, 400);
    // The palette has to hold each colour of the picture, as the indexed encoders throw on a
    // colour they cannot find.
    const std::vector<std::uint32_t> colours = bmp::coloursOf(frame);
    QTest::newRow("1-bit palette") << bmp::encode(frame, indexed(1, colours)) << frame;
    QTest::newRow("4-bit palette") << bmp::encode(frame, indexed(4, colours)) << frame;
    QTest::newRow("8-bit palette") << bmp::encode(frame, indexed(8, colours)) << frame;
    QTest::newRow("8-bit, OS/2 core header")
        << bmp::encode(frame, withHeader(indexed(8, colours), Header::Core)) << frame;
    QTest::newRow("RLE4") << bmp::encode(frame, indexed(4, colours, Rle4)) << frame;
    QTest::newRow("RLE8") << bmp::encode(frame, indexed(8, colours, Rle8)) << frame;
    // With compression Rgb no masks follow the 40-byte header, so the reader has to assume 5-5-5
    // by itself.
    QTest::newRow("16-bit 5-5-5") << bmp::encode(frame, masked(16, Rgb555, Rgb)) << frame;
    QTest::newRow("16-bit 5-6-5 bit fields") << bmp::encode(frame, masked(16, Rgb565)) << frame;
    QTest::newRow("24-bit top-down rows") << bmp::encode(frame, topDown(Format {})) << frame;
    QTest::newRow("32-bit bit fields") << bmp::encode(frame, masked(32, Bgrx8888)) << frame;
    QTest::newRow("32-bit with alpha, V5 header")
        << bmp::encode(frame, withHeader(masked(32, Argb8888), Header::V5)) << frame;
    // Smaller, odd, larger and smallest possible. At 601 pixels a row is 1803 bytes and needs one
    // byte of padding.
    for (const QSize size : { QSize(300, 200), QSize(601, 401), QSize(800, 600), QSize(1, 1) }) {
        const QImage other = twoBands(size.width(), size.height());
        QTest::addRow("24-bit %d x %d", size.width(), size.height()) << ordinary24(other) << other;
    }
    // The palette taken from the large frame fits here too, as twoBands paints the same two
    // colours at this size.
    const QImage small = twoBands(123, 45);
    QTest::newRow("RLE8 123 x 45") << bmp::encode(small, indexed(8, colours, Rle8)) << small;
}

void FrameVariantsTest::plays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QtFrameFolder folder;
    folder.writeFrames(0, 8);
    TForm1 form(folder.executableDir());
    form.show();
    ReportWatcher watcher;
    const auto* area = form.findChild<qt::PictureArea*>(QStringLiteral("Image1"));
    form.Button1Click();
    // Frame 4 has played once before it is replaced, so nothing of the old file may linger.
    for (int i = 0; i < 8 + 3; ++i)
        form.Timer1Timer();

    folder.writeBytes(4, bytes);
    // The eleven ticks above played frames 1 to 8 and then 1 to 3, so this one shows frame 4 and
    // moves Frame on to 5.
    form.Timer1Timer();
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(form.playbackState().Frame, 5);
    QCOMPARE(area->size(), expected.size());
    QCOMPARE(shownPicture(form), expected);

    // Frame 5 is still an ordinary file, so the area must return to its size after a picture of
    // another size.
    form.Timer1Timer();
    QCOMPARE(area->size(), QSize(600, 400));
}

QTEST_MAIN(FrameVariantsTest)
#include "FrameVariantsTest.moc"
