// A picture file read at the size it is shown: a JPEG decoded by its own scaling (an eighth,
// a quarter, half or whole) to the smallest of those that covers what is asked, and what it
// shows is the picture; any other format whole; a missing, damaged or changed file is no
// picture rather than a crash or a wrong one.
#include "platform/ui/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A picture with soft detail in both directions (a gradient and a slow wave), so a scaling
// that skipped, smeared or displaced pixels would show, while two good ways of scaling it
// agree to a few steps of 255.
QImage Pattern(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y,
                         qRgb((x * 255) / size.width(),
                              128 + int(60 * std::sin(2 * M_PI * x / 160.0) * std::cos(2 * M_PI * y / 120.0)),
                              (y * 255) / size.height()));
    return img;
}

int WorstStep(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

class PictureFileTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QString WriteJpeg(const char* name, QSize size) const {
        const QString path = Path(name);
        EXPECT_TRUE(Pattern(size).save(path, "JPG", 95));
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(PictureFileTest, AJpegDecodesToTheSmallestOfItsScalesThatCovers) {
    const QString path = WriteJpeg("picture.jpg", {1280, 800});
    const ui::PictureFile picture = ui::PictureFile::Open(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1280, 800));
    const QImage whole = QImage(path).convertToFormat(QImage::Format_RGB32);
    const struct {
        QSize asked, decoded;
    } cases[] = {
        {{1280, 800}, {1280, 800}}, // shown at its size: whole
        {{2000, 1250}, {1280, 800}}, // shown larger: whole, the painter enlarges it
        {{641, 400}, {1280, 800}},  // a pixel past half: whole (no three-quarter scale)
        {{1120, 700}, {1280, 800}}, // seven eighths: whole
        {{640, 400}, {640, 400}},   // half
        {{640, 10}, {640, 400}},    // the wider side decides
        {{10, 400}, {640, 400}},    // the taller side decides
        {{320, 200}, {320, 200}},   // a quarter
        {{300, 150}, {320, 200}},
        {{160, 100}, {160, 100}},   // an eighth, the least
        {{20, 10}, {160, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.asked.width()).arg(c.asked.height()).toStdString());
        const QImage shown = picture.Covering(c.asked);
        ASSERT_EQ(shown.size(), c.decoded);
        EXPECT_EQ(shown.format(), QImage::Format_RGB32);
        // What the JPEG's scaling gives is the picture: the whole decoding smoothly scaled to
        // the same size, within a few steps (a picture upside down, in other colours or
        // shifted by a pixel is tens of steps off).
        const QImage expected = whole.scaled(c.decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LE(WorstStep(shown, expected), 12);
    }
}

TEST_F(PictureFileTest, AnotherFormatUnderTheNameIsReadWhole) {
    // The program's own pictures name their format by their content, whatever the name says.
    const QString path = Path("picture.jpg");
    const QImage img = Pattern({200, 100});
    ASSERT_TRUE(img.save(path, "PNG"));
    const ui::PictureFile picture = ui::PictureFile::Open(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(200, 100));
    const QImage shown = picture.Covering({25, 12});
    ASSERT_EQ(shown.size(), QSize(200, 100));
    EXPECT_EQ(WorstStep(shown, img), 0);
}

TEST_F(PictureFileTest, NoPictureIsNullAndADamagedOneDoesNotCrash) {
    EXPECT_TRUE(ui::PictureFile::Open(QString()).isNull());
    EXPECT_TRUE(ui::PictureFile::Open(Path("missing.jpg")).isNull());
    {
        QFile f(Path("text.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all, only words");
    }
    EXPECT_TRUE(ui::PictureFile::Open(Path("text.jpg")).isNull());

    // A JPEG cut short: its header reads, and what decodes is its size (the part past the
    // cut is the library's grey) or nothing, never a crash.
    const QString whole = WriteJpeg("whole.jpg", {320, 200});
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    for (const double kept : {0.6, 0.1}) {
        SCOPED_TRACE(kept);
        const QString cut = Path("cut.jpg");
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.left(qsizetype(bytes.size() * kept)));
        out.close();
        const ui::PictureFile picture = ui::PictureFile::Open(cut);
        if (picture.isNull()) continue; // cut inside its header
        const QImage shown = picture.Covering({320, 200});
        EXPECT_TRUE(shown.isNull() || shown.size() == QSize(320, 200));
    }
}

TEST_F(PictureFileTest, AFileChangedSinceItWasOpenedIsNotShownAsThePicture) {
    const QString path = WriteJpeg("picture.jpg", {320, 200});
    const ui::PictureFile picture = ui::PictureFile::Open(path);
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(picture.Covering({320, 200}).isNull()); // removed
    WriteJpeg("picture.jpg", {200, 320});
    EXPECT_TRUE(picture.Covering({320, 200}).isNull()); // another picture in its place
    EXPECT_EQ(ui::PictureFile::Open(path).Covering({200, 320}).size(), QSize(200, 320));
}

} // namespace
