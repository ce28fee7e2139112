// The drawing surface's job, page and position rules, on the recording surface.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/draw/plot.h"
#include "platform/draw/recording_surface.h"

namespace {

using draw::Op;
using draw::RecordingSurface;

// A printer whose job cannot start the first time (its file refused, say): that job is none, and
// the next printout starts a job of its own and is printed whole.
TEST(PrintJob, AJobThatCouldNotStartIsNoneAndTheNextPrintoutStartsAnew) {
    // Refusing makes only its first BeginJob throw; the post-decrement test sees 1, throws and
    // leaves 0, so the next call falls through to the recording surface's own BeginJob.
    struct Refusing : RecordingSurface {
        Refusing() : RecordingSurface(11906, 16838, true) {}
        int refusals = 1;
        void BeginJob() override {
            if (refusals-- > 0) throw std::runtime_error("refused");
            RecordingSurface::BeginJob();
        }
    } printer;
    // Print starts the job, and the throw from BeginJob leaves no job open, so the EndDoc that
    // follows has nothing to record.
    EXPECT_THROW(printer.Print("Kopf"), std::runtime_error);
    EXPECT_FALSE(printer.JobOpen());
    printer.EndDoc();
    EXPECT_TRUE(printer.Jobs().empty());

    // This Print starts a fresh job, and both this text and the following line land on its one
    // page, giving two ops.
    printer.Print("Kopf");
    printer.Line(0, 0, 100, 100);
    EXPECT_TRUE(printer.JobOpen());
    printer.EndDoc();
    ASSERT_EQ(printer.Jobs().size(), 1u);
    ASSERT_EQ(printer.Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(printer.Jobs()[0].pages[0].ops.size(), 2u);
}

TEST(PrintJob, StartsWithTheFirstDrawingCallAndEndsOnce) {
    auto printer = RecordingSurface::Printer();
    printer.FontName = "Arial";
    printer.FontSize = 10;
    printer.CurrentX = 500;
    printer.Orientation = draw::vbPRORLandscape;
    // Assigning font, position and orientation must not open a job; only a drawing call does.
    EXPECT_FALSE(printer.JobOpen()) << "setting properties draws nothing";
    printer.EndDoc();
    EXPECT_TRUE(printer.Jobs().empty()) << "an end without output prints nothing";

    printer.Print("Kopf");
    EXPECT_TRUE(printer.JobOpen());
    printer.EndDoc();
    // EndDoc must tolerate a second call with no open job; Jobs stays at one entry.
    printer.EndDoc();  // the dispatcher's second end finds nothing open
    ASSERT_EQ(printer.Jobs().size(), 1u);
    EXPECT_EQ(printer.Jobs()[0].pages.size(), 1u);
    EXPECT_EQ(printer.Jobs()[0].pages[0].orientation, draw::vbPRORLandscape);
    // The CurrentX of 500 set before the job is back at 0, because Print ends its line at the left
    // edge.
    EXPECT_EQ(printer.CurrentX, 0);
}

TEST(PrintJob, NewPageSplitsPagesAndKillDocDiscards) {
    auto printer = RecordingSurface::Printer();
    printer.Print("Seite 1");
    printer.NewPage();
    // Set after the first NewPage and before any drawing on page two, yet page two stays portrait
    // and only page three is landscape.
    printer.Orientation = draw::vbPRORLandscape;  // a property change takes effect from the next page
    printer.Print("Seite 2");
    printer.NewPage();
    printer.Print("Seite 3");
    printer.EndDoc();
    ASSERT_EQ(printer.Jobs().size(), 1u);
    const auto& pages = printer.Jobs()[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(RecordingSurface::Texts(pages[1]), std::vector<std::string>{"Seite 2"});
    EXPECT_EQ(pages[1].orientation, draw::vbPRORPortrait);
    EXPECT_EQ(pages[2].orientation, draw::vbPRORLandscape);

    // KillDoc moves the open job to KilledJobs, so the EndDoc after it finds nothing open and Jobs
    // keeps its single entry.
    printer.Print("verworfen");
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_EQ(printer.Jobs().size(), 1u);
    EXPECT_EQ(printer.KilledJobs().size(), 1u);
}

TEST(Print, AdvancesLikeThePrinterObject) {
    RecordingSurface s(11200, 16600);
    s.FontSize = 10;
    // One line's height is the unit: two lines joined by CRLF measure twice it, and a multi-line
    // text is as wide as its widest line.
    const double line = s.TextHeight("X");
    EXPECT_GT(line, 0);
    EXPECT_EQ(s.TextHeight("a\r\nb"), 2 * line);
    EXPECT_EQ(s.TextWidth("ab\r\nabcd"), s.TextWidth("abcd"));

    s.CurrentX = 1000;
    s.CurrentY = 2000;
    // Print without a second argument ends the line: X returns to 0 and Y grows by one line
    // height, e.g. 2000 + line.
    s.Print("Zeile");
    EXPECT_EQ(s.CurrentX, 0) << "a new line starts at the left";
    EXPECT_EQ(s.CurrentY, 2000 + line);

    s.CurrentX = 300;
    // Passing false keeps Y and advances X by the text's width, so X becomes 300 plus the width of
    // "A".
    s.Print("A", false);  // trailing ";": stays on the line
    EXPECT_EQ(s.CurrentY, 2000 + line);
    EXPECT_EQ(s.CurrentX, 300 + s.TextWidth("A"));
    s.Print("B");
    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 3u);
    // The third op is "B", drawn where "A" ended.
    EXPECT_EQ(ops[2].x1, 300 + s.TextWidth("A"));
    EXPECT_EQ(ops[0].font.size, 10);
}

TEST(Print, FontChangesTheMeasure) {
    RecordingSurface s(1000, 1000);
    s.FontSize = 8;
    const double small = s.TextWidth("Stromstärke");
    s.FontSize = 16;
    // Doubling the size doubles the width exactly; bold adds width on top of that.
    EXPECT_DOUBLE_EQ(s.TextWidth("Stromstärke"), 2 * small);
    s.FontBold = true;
    EXPECT_GT(s.TextWidth("Stromstärke"), 2 * small);
    // Width counts characters, so the two-byte UTF-8 "ä" measures as one "a".
    EXPECT_DOUBLE_EQ(s.TextWidth("ä"), s.TextWidth("a")) << "characters, not bytes";
}

TEST(Print, AnInstalledMeasurerIsUsed) {
    struct Fixed : draw::TextMeasurer {
        // Fixed gives 7 per byte and 100 per line, so "abc" measures 21 and one printed line moves
        // Y to 100.
        double Width(const draw::Font&, std::string_view line) const override { return 7.0 * line.size(); }
        double LineHeight(const draw::Font&) const override { return 100; }
    } fixed;
    // The measurer is installed globally; it is cleared again at the end so other tests measure
    // with the default.
    draw::SetMeasurer(&fixed);
    RecordingSurface s(1000, 1000);
    EXPECT_EQ(s.TextWidth("abc"), 21);
    s.Print("x");
    EXPECT_EQ(s.CurrentY, 100);
    draw::SetMeasurer(nullptr);
    // The same surface measures differently once the measurer is removed, so the measurer is
    // consulted on each call.
    EXPECT_NE(s.TextWidth("abc"), 21);
}

TEST(Lines, RecordPenAndMoveTheCurrentPosition) {
    RecordingSurface s(1000, 1000);
    s.ForeColor = draw::vbRed;
    s.DrawWidth = 3;
    s.DrawStyle = draw::vbDot;
    // Line leaves the current position at its end point (30, 40), and LineTo draws from there,
    // which is why ops[1].x1 is 30.
    s.Line(10, 20, 30, 40);
    EXPECT_EQ(s.CurrentX, 30);
    EXPECT_EQ(s.CurrentY, 40);
    s.LineTo(50, 60, draw::vbBlack, draw::LineKind::Box);
    s.Line(0, 0, 5, 5, std::nullopt, draw::LineKind::BoxFill);
    s.Circle(100, 100, 50);
    s.PSet(7, 8);
    const auto& ops = s.Ops();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].type, Op::Type::Line);
    EXPECT_EQ(ops[0].color, draw::vbRed);
    EXPECT_EQ(ops[0].drawWidth, 3);
    EXPECT_EQ(ops[0].drawStyle, draw::vbDot);
    EXPECT_EQ(ops[1].type, Op::Type::Box);
    EXPECT_EQ(ops[1].x1, 30);
    EXPECT_EQ(ops[1].color, draw::vbBlack);
    EXPECT_EQ(ops[2].type, Op::Type::BoxFill);
    EXPECT_EQ(ops[3].x2, 50);
    // PSet also moves the current position to its point.
    EXPECT_EQ(s.CurrentX, 7);
}

TEST(Surface, OrientationTurnsOnlyAPrintersPage) {
    auto printer = RecordingSurface::Printer();
    // Only a printer swaps ScaleWidth and ScaleHeight for landscape; a picture 15800 wide keeps
    // its width.
    EXPECT_EQ(printer.ScaleWidth(), draw::kA4WidthTwips);
    printer.Orientation = draw::vbPRORLandscape;
    EXPECT_EQ(printer.ScaleWidth(), draw::kA4HeightTwips);
    EXPECT_EQ(printer.ScaleHeight(), draw::kA4WidthTwips);
    RecordingSurface picture(15800, 11200);
    picture.Orientation = draw::vbPRORLandscape;
    EXPECT_EQ(picture.ScaleWidth(), 15800);
}

TEST(Surface, ClsClearsAPicturesDrawingAndNotifies) {
    RecordingSurface picture(1000, 1000);
    int draws = 0;
    // onDraw fires once each for Print, Line and Cls, three in all.
    picture.onDraw = [&] { ++draws; };
    picture.Print("a");
    picture.Line(0, 0, 1, 1);
    // Cls empties the recorded ops, counts itself and returns CurrentY to 0; drawing afterwards
    // records anew.
    picture.Cls();
    EXPECT_TRUE(picture.Ops().empty());
    EXPECT_EQ(picture.ClsCount(), 1);
    EXPECT_EQ(picture.CurrentY, 0);
    EXPECT_EQ(draws, 3);
    picture.Print("b");
    EXPECT_EQ(picture.Ops().size(), 1u);
}

TEST(Plot, EndPointsAreKeptInsideTheFrameCoordinateByCoordinate) {
    // The frame bounds right, bottom and top only; there is no left limit.
    const draw::PlotFrame frame{.right = 10600, .bottom = 8160, .top = 220};
    struct Case {
        double x1, y1, x2, y2;
        double ex1, ey1, ex2, ey2;
    };
    const Case cases[] = {
        {650, 8200, 1000, 4000, 650, 8160, 1000, 4000},     // below the lower edge
        {650, 100, 12000, 300, 650, 220, 10600, 300},       // above the top, beyond the right
        {-500, 5000, 700, 5000, -500, 5000, 700, 5000},     // no left limit
        {1000, 9000, 2000, -10, 1000, 8160, 2000, 220},
    };
    for (const Case& c : cases) {
        // A fresh surface per case keeps exactly one op to inspect.
        RecordingSurface s(11000, 9000);
        // Each coordinate is clamped on its own rather than the line being cut at the frame: y
        // 8200 becomes 8160, x 12000 becomes 10600, y -10 becomes 220, and x -500 stays.
        draw::PlotClampedLine(s, c.x1, c.y1, c.x2, c.y2, frame, 0xFF);
        ASSERT_EQ(s.Ops().size(), 1u);
        const Op& op = s.Ops()[0];
        EXPECT_EQ(op.x1, c.ex1);
        EXPECT_EQ(op.y1, c.ey1);
        EXPECT_EQ(op.x2, c.ex2);
        EXPECT_EQ(op.y2, c.ey2);
        EXPECT_EQ(op.color, 0xFF);
    }
}

TEST(Colors, SystemColoursResolveToTheLightScheme) {
    EXPECT_EQ(draw::ResolveColor(draw::vbWindowText), 0x000000u);
    EXPECT_EQ(draw::ResolveColor(draw::vbWindowBackground), 0xFFFFFFu);
    // A value with the high bit set resolves to a light-scheme colour, while a plain RGB value
    // such as 0xC0C0C0 passes through unchanged.
    EXPECT_EQ(draw::ResolveColor(static_cast<int32_t>(0x8000000F)), 0xF0F0F0u);
    EXPECT_EQ(draw::ResolveColor(0xC0C0C0), 0xC0C0C0u);
    // Red takes the red channel of a resolved colour; vbRed gives 255.
    EXPECT_EQ(draw::Red(draw::ResolveColor(draw::vbRed)), 255);
}

}  // namespace
