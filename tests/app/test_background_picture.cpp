// The main window's background picture fills its area at every size: after the window is
// enlarged or maximised no grey margin shows and the picture is not left at its old size;
// and what shows is the picture smoothly scaled to cover the area, whichever way it is
// drawn.

#include "AppFixture.h"

#include "platform/ui/Form.h"
#include "platform/ui/PictureFile.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class BackgroundPicture : public apptest::AppTest {};

// At each size of the main window the area shows the picture's red at its four corners and
// its middle (no grey margin, no picture left at its old size), each channel within `steps`
// of pure red.
void ExpectRedAtEverySize(app::MDIForm1& w, QMdiArea* area, std::initializer_list<QSize> sizes, int steps) {
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        w.resize(size);
        QApplication::processEvents();
        const QImage shown = area->viewport()->grab().toImage();
        ASSERT_FALSE(shown.isNull());
        const QPoint corners[] = {{0, 0},
                                  {shown.width() - 1, 0},
                                  {0, shown.height() - 1},
                                  {shown.width() - 1, shown.height() - 1},
                                  {shown.width() / 2, shown.height() / 2}};
        for (const QPoint& p : corners) {
            const QRgb c = shown.pixel(p);
            EXPECT_GE(qRed(c), 255 - steps) << p.x() << "," << p.y();
            EXPECT_LE(std::max(qGreen(c), qBlue(c)), steps) << p.x() << "," << p.y();
        }
    }
}

TEST_F(BackgroundPicture, FillsTheAreaAtEverySize) {
    auto& w = Window();
    QMdiArea* area = ui::MdiArea();
    ASSERT_TRUE(area);
    // A picture of the program's proportions (1280 by 800), red, so a grey margin shows.
    QPixmap picture(160, 100);
    picture.fill(Qt::red);
    area->setProperty("kelvorPicture", picture);
    w.show();
    ExpectRedAtEverySize(w, area, {{640, 480}, {1500, 1000}, {900, 700}, {1900, 1100}}, 0);
}

// The program's own picture is a file, decoded at the first paint at the size that covers
// the area and again when a larger area needs more of it: still no margin at any size (a
// JPEG's red is a step or two from pure red).
TEST_F(BackgroundPicture, AFileFillsTheAreaAtEverySize) {
    auto& w = Window();
    QMdiArea* area = ui::MdiArea();
    ASSERT_TRUE(area);
    QTemporaryDir dir;
    const QString path = dir.filePath("kelvorbv.jpg");
    QImage red(1280, 800, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path, "JPG", 95));
    area->setProperty("kelvorPictureFile", QVariant::fromValue(ui::PictureFile::Open(path)));
    w.show();
    // Smaller than half the picture first, then larger than it: the second needs more of it.
    ExpectRedAtEverySize(w, area, {{500, 400}, {1900, 1100}, {900, 700}}, 16);
}

// A picture with detail in both directions (soft stripes and a gradient), so a scaling
// that skipped or smeared pixels would show.
QPixmap Pattern(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 255) / size.width(), 128 + ((x / 8 + y / 8) % 2) * 60, (y * 255) / size.height()));
    return QPixmap::fromImage(img);
}

TEST_F(BackgroundPicture, ShowsThePictureSmoothlyScaledToCover) {
    auto& w = Window();
    QMdiArea* area = ui::MdiArea();
    ASSERT_TRUE(area);
    w.show();
    w.resize(900, 700);
    QApplication::processEvents();
    const QSize room = area->viewport()->size();
    // Shown larger than the picture, a little smaller, and at less than half its size.
    const QSize pictures[] = {room / 2, room * 1.5, room * 3};
    for (const QSize& size : pictures) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const QPixmap picture = Pattern(size);
        area->setProperty("kelvorPicture", picture);
        area->viewport()->update();
        QApplication::processEvents();
        const QImage shown = area->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QSize cover = picture.size().scaled(room, Qt::KeepAspectRatioByExpanding);
        const QImage expected = picture.toImage().scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint at((room.width() - cover.width()) / 2, (room.height() - cover.height()) / 2);
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x - at.x(), y - at.y());
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // The stripes' edges differ by a few steps between the two ways of scaling (5 at
        // most here); a picture drawn without smoothing is some 25 steps off there, one
        // displaced by a pixel leaves the area's own grey at its edge.
        EXPECT_LE(worst, 10);
    }
}

} // namespace
