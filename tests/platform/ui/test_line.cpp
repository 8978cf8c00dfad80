// The line control: it lies between its two end points and takes no focus or clicks.
#include "platform/ui/Line.h"
#include "platform/ui/Look.h"

#include <gtest/gtest.h>

TEST(Line, CoversTheBoxBetweenItsEndPoints) {
    QWidget parent;
    ui::Line line(&parent);
    line.setPoints(3000, 600, 1500, 600); // drawn right to left, level
    EXPECT_EQ(line.x(), ui::TwipsToPixelsX(1500));
    EXPECT_EQ(line.y(), ui::TwipsToPixelsY(600));
    EXPECT_EQ(line.width(), ui::TwipsToPixelsX(1500) + 1);
    EXPECT_GE(line.height(), 1); // a level line still shows
    EXPECT_EQ(line.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
    line.setVisible(false);
    EXPECT_FALSE(line.Visible());
}
