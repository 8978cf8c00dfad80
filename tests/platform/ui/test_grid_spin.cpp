// The read-only schedule grid and the spin button.

#include "platform/ui/ReadOnlyGrid.h"
#include "platform/ui/SpinButton.h"

#include <QWidget>
#include <gtest/gtest.h>

// Drives the grid through its row, column, text and width setters and reads the results back, then
// counts the signals that direct clicks on the spin button raise.
TEST(ReadOnlyGrid, HeadingRowCellsAndSizes) {
    QWidget host;
    ui::ReadOnlyGrid grid(&host);
    grid.setCols(4);
    grid.setRows(3);
    EXPECT_EQ(grid.Rows(), 3);
    grid.setTextMatrix(0, 1, "Portfolio value ");
    grid.setTextMatrix(2, 3, "5.00");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Portfolio value ");
    EXPECT_EQ(grid.TextMatrix(2, 3), "5.00");
    // A cell that was never written reads as empty text.
    EXPECT_EQ(grid.TextMatrix(1, 3), "");
    grid.setColWidth(0, 800);
    // Widths are in twips and land on whole pixels: at 96 dpi 800 / 15 is 53.3, so 53 pixels read
    // back as 795, inside the tolerance.
    EXPECT_NEAR(grid.ColWidth(0), 800, 15);
    // The user reads the cells; nothing can be typed into them.
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    grid.Clear();
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    grid.setRows(1);
    EXPECT_EQ(grid.Rows(), 1);
}

TEST(SpinButton, RaisesUpAndDown) {
    ui::SpinButton spin;
    int up = 0, down = 0;
    QObject::connect(&spin, &ui::SpinButton::SpinUp, [&] { ++up; });
    QObject::connect(&spin, &ui::SpinButton::SpinDown, [&] { ++down; });
    spin.ClickUp();
    spin.ClickUp();
    spin.ClickDown();
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
}
