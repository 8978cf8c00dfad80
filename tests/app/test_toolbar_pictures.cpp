// The toolbar's pictures shipped beside the program are the ones its buttons draw: a start
// reads them from one picture instead of drawing every mark, so a mark, a colour or a button
// changed in the code and not in the picture would show the old button. Run with
// KELVOR_WRITE_TOOLBAR_PICTURES=1 to write the picture again from the code (pictures/).
#include "app/main/MDIForm1_States.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The buttons' pictures as the code draws them, in one row.
QImage DrawnRow() {
    std::vector<const app::ToolbarItem*> drawn;
    for (const app::ToolbarItem& b : app::ToolbarItems())
        if (b.HasPicture()) drawn.push_back(&b);
    QImage row(24 * int(drawn.size()), 24, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter p(&row);
    for (size_t i = 0; i < drawn.size(); ++i)
        p.drawPixmap(24 * int(i), 0, app::ButtonPicture(QString::fromLatin1(drawn[i]->mark), drawn[i]->colour));
    p.end();
    return row;
}

TEST(ToolbarPictures, TheShippedPictureIsWhatTheButtonsDraw) {
    const QString shipped = QDir(testing_support::SourceDir()).filePath(QStringLiteral("pictures/") +
                                                                         QString::fromLatin1(app::ToolbarPicturesFile));
    const QImage drawn = DrawnRow();
    if (qEnvironmentVariableIsSet("KELVOR_WRITE_TOOLBAR_PICTURES")) {
        ASSERT_TRUE(drawn.save(shipped, "PNG"));
    }
    const QImage read = QImage(shipped).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(read.size(), drawn.size()) << "a button added or taken away: write the picture again";
    // The same font on another machine may place an edge a step or two apart; another mark
    // or colour is far more.
    int worst = 0;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            const QRgb a = read.pixel(x, y), b = drawn.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 48) << "the toolbar's picture differs from what the buttons draw: write it again";
}

} // namespace
