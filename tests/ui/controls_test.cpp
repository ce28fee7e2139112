// Grid, picture box and text selection behaviour.
#include <gtest/gtest.h>

#include "test_forms.h"

using namespace uitest;

namespace {

// The grid starts with 2 rows and 7 columns. Growing the rows keeps existing cells, and shrinking
// to one row pulls the cursor row back to 0. Setting a row outside the grid raises error 30009,
// and column 7 is past the last column (6).
TEST(Grid, SizeChangesKeepCellsAndCursorChecksRange) {
    TestForm f;
    ui::MSFlexGrid& g = f.Grid1;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.FixedCols(), 1);
    g.SetTextMatrix(1, 6, "x");
    g.SetRows(5);
    EXPECT_EQ(g.TextMatrix(1, 6), "x");
    g.SetRow(4);
    g.SetCol(2);
    g.SetText("cell");
    EXPECT_EQ(g.TextMatrix(4, 2), "cell");
    g.SetRows(1);  // the cursor follows
    EXPECT_EQ(g.Row(), 0);
    try {
        g.SetRow(1);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 30009);
    }
    EXPECT_THROW(g.TextMatrix(0, 7), vb::VbError);
}

// An alignment is looked up from the cell first, then from the fixed alignment for the fixed
// column, then from the column. Clear drops the cell settings, so column 1 falls back to
// right-centre, but the column widths stay.
TEST(Grid, AlignmentFallsBackFromCellToFixedOrColumn) {
    TestForm f;
    ui::MSFlexGrid& g = f.Grid1;
    g.SetColWidth(0, 1020);
    g.SetFixedAlignment(0, ui::flexAlignLeftBottom);
    g.SetColAlignment(1, ui::flexAlignRightCenter);
    EXPECT_EQ(g.ColWidth(0), 1020);
    EXPECT_EQ(g.AlignmentAt(0, 0), ui::flexAlignLeftBottom);
    EXPECT_EQ(g.AlignmentAt(0, 1), ui::flexAlignRightCenter);
    g.SetRow(0);
    g.SetCol(1);
    g.SetCellAlignment(ui::flexAlignCenterCenter);
    g.SetCellForeColor(draw::vbRed);
    EXPECT_EQ(g.CellAlignment(), ui::flexAlignCenterCenter);
    g.SetCol(2);
    EXPECT_EQ(g.CellForeColor(), g.ForeColor());
    g.Clear();
    g.SetCol(1);
    EXPECT_EQ(g.CellAlignment(), ui::flexAlignRightCenter);
    EXPECT_EQ(g.ColWidth(0), 1020) << "Clear keeps the layout";
}

// Each drawing operation stores the colour and font in effect when it was drawn. Cls empties the
// list.
TEST(PictureBox, DrawingUsesTheControlsColoursAndSize) {
    TestForm f;
    ui::PictureBox& p = f.Picture1;
    EXPECT_EQ(p.ScaleWidth(), 4000);
    p.SetForeColor(draw::vbBlue);
    p.SetFontBold(true);
    p.Surface().Print("T");
    p.Surface().Line(0, 0, 10, 10);
    ASSERT_EQ(p.Surface().Ops().size(), 2u);
    EXPECT_EQ(p.Surface().Ops()[0].color, draw::vbBlue);
    EXPECT_TRUE(p.Surface().Ops()[0].font.bold);
    p.Cls();
    EXPECT_TRUE(p.Surface().Ops().empty());
}

// Selections count characters, not bytes: from position 2, two characters of "Grüße" are "üß".
// Replacing "ü" with "ue" leaves the caret at 2 + 2 = 4.
TEST(TextBox, SelectionEditsReplaceTheSelectedText) {
    TestForm f;
    f.Text1.SetText("Grüße");
    f.Text1.SetSelStart(2);
    f.Text1.SetSelLength(2);
    EXPECT_EQ(f.Text1.SelText(), "üß");
    f.Text1.SetSelLength(1);
    f.Text1.SetSelText("ue");
    EXPECT_EQ(f.Text1.Text(), "Grueße");
    EXPECT_EQ(f.Text1.SelStart(), 4);
}

}  // namespace
