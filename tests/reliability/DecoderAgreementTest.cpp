// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpBytes.h"
#include "bitmap/BitmapReader.h"
#include "support/EveryFormat.h"
#include "support/Samples.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's own reader shows every valid file exactly as Qt's decoder does, where Qt is right. Files come
// from the tests' own writer and from ImageMagick.
class DecoderAgreementTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the rows, each holding a file's bytes and, where Qt can't serve as the reference, the
    // exact picture. The test function then runs once for each row.
    void agreesWithQt_data();
    void agreesWithQt();

private:
    // Holds the source and converted files. The rows keep the files' contents, so nothing is read
    // from here once the data has been built.
    QTemporaryDir dir_;
};

namespace {

QImage imageOf(const bmpwriter::Picture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, picture.at(x, y));
    return image;
}

QImage ours(const QByteArray& bytes)
{
    bitmap::BitmapReader reader;
    const bitmap::Image& image = reader.decode(
        { reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()) },
        "agreement.bmp");
    // A QImage made over existing memory only refers to it. The copy() is needed because the
    // pixels belong to local objects that are gone after the return. The line length of width * 4
    // means that rows follow each other without padding.
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
        QImage::Format_ARGB32)
        .copy();
}

QImage qts(const QByteArray& bytes)
{
    QImage image;
    // A refused file gives a null image, which the test reports separately from a wrong picture.
    if (!image.loadFromData(bytes, "BMP"))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Channels of 4 bits (multiples of 17), alpha included: what ARGB4444 holds exactly.
QImage fourBitChannels()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    // The factors stay within 0 to 15: red reaches 6, green 9 and blue 10, while alpha falls from
    // 15 to 9. Multiplying by 17 repeats the four bits, so 9 becomes 0x99 and nothing is lost when
    // only one half is stored.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgba(17 * x, 17 * (y + 5), 17 * (x + y), 17 * (15 - x)));
    return image;
}

// More colours than four bits can index, so ImageMagick writes eight.
QImage manyColours()
{
    QImage image(9, 5, QImage::Format_RGB32);
    // Red changes with each column and green with each row, so all 45 pixels differ, well above
    // the 16 that four bits can index. Blue goes no lower than 255 - 20 * 12 = 15.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            image.setPixel(x, y, qRgb(28 * x, 50 * y, 255 - 20 * (x + y)));
    return image;
}

} // namespace

void DecoderAgreementTest::agreesWithQt_data()
{
    // Where Qt's decoder is wrong, the row carries the exact picture instead. Qt widens 5 and 6-bit channels by
    // shifting, so 31 shows as 248, not 255; and it refuses the 52 and 56-byte headers and alpha bit fields.
    QTest::addColumn<QByteArray>("bytes");
    // A null image here means that Qt's own decoder gives the expected picture.
    QTest::addColumn<QImage>("exact");
    for (const samples::FormatCase& c : samples::everyFormat()) {
        const std::vector<std::uint8_t> bytes = bmpwriter::encode(c.picture, c.format);
        const bool qtIsWrong = c.format.bits == 16 || c.format.header == bmpwriter::Header::V2
            || c.format.header == bmpwriter::Header::V3 || c.format.compression == bmpwriter::AlphaBitFields;
        QTest::addRow("writer: %s", c.name.c_str()) << QByteArray(reinterpret_cast<const char*>(bytes.data()),
            static_cast<qsizetype>(bytes.size())) << (qtIsWrong ? imageOf(c.picture) : QImage());
    }
    struct Written {
        const char* name;
        QImage source;
        QStringList options;
        bool exactOnly;
    };
    const QImage sixteen = imageOf(samples::pattern(7, 5, samples::sixteenColours()));
    // Bitmap rows are padded to a multiple of 4 bytes. Thirteen pixels of 1 bit fill 2 bytes, and
    // the seven pixels of the picture above fill 21 at 24 bits, so in both cases the reader must
    // skip padding.
    const QImage two = imageOf(samples::pattern(13, 5, { 0xFF000000, 0xFFFFFFFF }));
    // The last option is always the output format's prefix and must stay last, because the target
    // path is joined to it below. The final flag marks the 16-bit files, which are compared with
    // their source instead of Qt's result.
    const QList<Written> written {
        { "1-bit", two, { "-type", "Palette", "-compress", "None", "BMP3:" }, false },
        { "4-bit", sixteen, { "-type", "Palette", "-compress", "None", "BMP3:" }, false },
        { "4-bit, core header", sixteen, { "-type", "Palette", "BMP2:" }, false },
        { "8-bit", manyColours(), { "-type", "Palette", "-compress", "None", "BMP3:" }, false },
        { "RLE8", manyColours(), { "-type", "Palette", "-compress", "RLE", "BMP3:" }, false },
        { "24-bit", sixteen, { "-type", "TrueColor", "BMP3:" }, false },
        { "24-bit, core header", sixteen, { "-type", "TrueColor", "BMP2:" }, false },
        { "24-bit, V5 header", sixteen, { "-type", "TrueColor", "BMP:" }, false },
        { "32-bit with alpha", fourBitChannels(), { "-type", "TrueColorAlpha", "BMP:" }, false },
        { "16-bit 5-6-5", sixteen, { "-type", "TrueColor", "-define", "bmp:subtype=RGB565", "BMP:" }, true },
        { "16-bit 5-5-5", sixteen, { "-type", "TrueColor", "-define", "bmp:subtype=RGB555", "BMP:" }, true },
        { "16-bit 1-5-5-5", sixteen, { "-type", "TrueColorAlpha", "-define", "bmp:subtype=ARGB1555", "BMP:" }, true },
        { "16-bit 4-4-4-4", fourBitChannels(), { "-type", "TrueColorAlpha", "-define", "bmp:subtype=ARGB4444", "BMP:" },
            true },
    };
    for (const Written& w : written) {
        const QString source = dir_.filePath(QString::fromLatin1(w.name) + ".png");
        const QString target = dir_.filePath(QString::fromLatin1(w.name) + ".bmp");
        QVERIFY(w.source.save(source));
        QStringList arguments { source };
        arguments += w.options.mid(0, w.options.size() - 1);
        // Gives a single argument such as "BMP3:" followed by the path, which makes ImageMagick
        // choose the format by the prefix and not by the file's extension.
        arguments += w.options.last() + target;
        QProcess convert;
        convert.start("convert", arguments);
        // Needs ImageMagick's "convert" on the search path. If it can't be started, takes longer
        // than 30 seconds or reports an error, the data function ends here and the test fails.
        QVERIFY2(convert.waitForFinished(30000) && convert.exitCode() == 0, convert.readAllStandardError().constData());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::addRow("ImageMagick: %s", w.name) << file.readAll() << (w.exactOnly ? w.source : QImage());
    }
}

void DecoderAgreementTest::agreesWithQt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, exact);
    QImage mine;
    // The reader reports a file it can't decode by throwing. Every file here is valid, so an
    // exception is a failure, shown with the reader's own message.
    try {
        mine = ours(bytes);
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
    if (!exact.isNull()) {
        // QImage compares unequal when the formats differ, so the expected picture is converted to
        // the format that ours() returns.
        QCOMPARE(mine, exact.convertToFormat(QImage::Format_ARGB32));
        return;
    }
    const QImage theirs = qts(bytes);
    // Checked first, so that a refusal by Qt is not mistaken for a difference in pixels. Such a
    // format needs an exact picture in its row.
    QVERIFY2(!theirs.isNull(), "Qt's decoder refuses the file");
    QCOMPARE(mine, theirs);
}

// Images and processes work without a window system, so the version of the macro without a GUI
// application is enough.
QTEST_GUILESS_MAIN(DecoderAgreementTest)
#include "DecoderAgreementTest.moc"
