// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "art/Output.h"
#include "art/Storyboard.h"

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Compares the stored bitmaps with what the storyboard's frame count and the frame writer call
// for, then tests how the writer fails. The first three tests read the Pictures folder: its file
// names, each file's decoded size and raw header, and its bytes against a freshly written set. The
// last two write only into temporary folders, so no test alters the stored pictures.
TEST(FrameFiles, AreExactlyTheSixtyNineNumberedBitmaps)
{
    QStringList expected;
    for (int n = 0; n < art::frameCount; ++n)
        expected << QString::number(n) + ".bmp";
    QStringList found = QDir(picturesDir()).entryList(QDir::Files);
    // Sorting as text puts "10.bmp" before "2.bmp", so the list built in counting order must be
    // sorted too before the two can match.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST(FrameFiles, DecodeAs600By400WithTwentyFourBitsPerPixelInTheHeader)
{
    for (int n = 0; n < art::frameCount; ++n) {
        SCOPED_TRACE(framePath(n).toStdString());
        QImageReader reader(framePath(n));
        EXPECT_EQ(reader.format(), "bmp");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(600, 400));

        // The depth comes from the raw bytes because a decoded image need not keep the file's own.
        // A BMP's 14-byte file header and 40-byte info header make 54; the depth field sits 14
        // bytes into the second, at 28.
        const QByteArray header = readAll(framePath(n)).left(54);
        ASSERT_EQ(header.size(), 54);
        EXPECT_EQ(header.left(2), "BM");
        EXPECT_EQ(littleEndian(header, 28, 2), 24) << "bits per pixel";
    }
}

// Catches anything that varies from run to run (time, unseeded randomness) and a stale Pictures folder.
TEST(FrameFiles, AreTheBytesTheGeneratorWritesAgain)
{
    const QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    art::writeFrames(again.path());
    for (int n = 0; n < art::frameCount; ++n)
        EXPECT_TRUE(readAll(framePath(n)) == readAll(QDir(again.path()).filePath(QString::number(n) + ".bmp")))
            << n << ".bmp differs";
}

TEST(FrameWriter, NamesTheFolderOrFileItCannotWrite)
{
    const QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QDir dir(temp.path());
    // A plain file where the folder should be; a folder where the first picture should be.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(dir.mkpath("taken/0.bmp"));

    const struct {
        QString folder;
        QString named;
    } cases[] = {
        { dir.filePath("blocker/Pictures"), QDir::toNativeSeparators(dir.filePath("blocker/Pictures")) },
        { dir.filePath("taken"), QDir::toNativeSeparators(dir.filePath("taken/0.bmp")) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        try {
            art::writeFrames(c.folder);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Only the path is looked for, so the message's other wording may change freely.
            EXPECT_NE(std::string(e.what()).find(c.named.toStdString()), std::string::npos) << e.what();
        }
    }
}
