#include "BmpBytes.h"
#include "FrameFolder.h"
#include "ReportWatcher.h"
#include "ShownPicture.h"
#include "ui/Unit1.h"

#include <cstdlib>

#include <QBuffer>
#include <QLabel>
#include <QTest>

// Every common way of writing a Windows bitmap plays, whatever its size, and the picture area takes that size.
class FrameVariantsTest : public QObject {
    Q_OBJECT

private slots:
    void plays_data();
    void plays();
};

namespace {

// Two bands, so rows stored upside down show; at most two colours, so every encoding can hold it.
QImage twoBands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 16));
    for (int y = 0; y < (height + 2) / 3; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(8, 120, 248));
    return image;
}

QByteArray ordinary24(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

bool sameWithin(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    return true;
}

} // namespace

void FrameVariantsTest::plays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    QTest::addColumn<int>("tolerance");
    const QImage frame = twoBands(600, 400);
    QTest::newRow("8-bit palette") << bmp::palette8(frame) << frame << 0;
    QTest::newRow("RLE8") << bmp::rle8(frame) << frame << 0;
    // Five or six bits per channel keep only the top of each byte.
    QTest::newRow("16-bit 5-6-5 bit fields") << bmp::rgb565(frame) << frame << 7;
    QTest::newRow("32-bit bit fields") << bmp::bitFields32(frame) << frame << 0;
    QTest::newRow("24-bit top-down rows") << bmp::topDown24(frame) << frame << 0;
    for (const QSize size : { QSize(300, 200), QSize(601, 401), QSize(800, 600), QSize(1, 1) }) {
        const QImage other = twoBands(size.width(), size.height());
        QTest::addRow("24-bit %d x %d", size.width(), size.height()) << ordinary24(other) << other << 0;
    }
    const QImage small = twoBands(123, 45);
    QTest::newRow("RLE8 123 x 45") << bmp::rle8(small) << small << 0;
}

void FrameVariantsTest::plays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QFETCH(int, tolerance);
    FrameFolder folder;
    folder.writeFrames(0, 8);
    TForm1 form(folder.executableDir());
    form.show();
    ReportWatcher watcher;
    const auto* area = form.findChild<QLabel*>(QStringLiteral("Image1"));
    form.Button1Click();
    // Frame 4 has played once before it is replaced, so nothing of the old file may linger.
    for (int i = 0; i < 8 + 3; ++i)
        form.Timer1Timer();

    folder.writeBytes(4, bytes);
    form.Timer1Timer();
    QCOMPARE(watcher.texts, QStringList());
    QCOMPARE(form.playbackState().Frame, 5);
    QCOMPARE(area->size(), expected.size());
    QVERIFY(sameWithin(shownPicture(form), expected, tolerance));

    form.Timer1Timer();
    QCOMPARE(area->size(), QSize(600, 400));
}

QTEST_MAIN(FrameVariantsTest)
#include "FrameVariantsTest.moc"
