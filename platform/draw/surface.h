#pragma once
// The drawing surface in twips shared by the printer, the preview pictures and the
// diagram picture boxes. Drawing state is held here as plain members, read and set
// the way the drawing code sets them (s.CurrentX = 100; s.FontBold = true;); the
// drawing calls keep the current position as the printer object does and hand each
// primitive to the implementation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/color.h"

namespace draw {

struct Font {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Text measurement in twips. The deterministic built-in one serves tests and the
// headless build; the view installs one that measures real fonts.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double Width(const Font& font, std::string_view line) const = 0;  // one line, no breaks
    virtual double LineHeight(const Font& font) const = 0;
};
const TextMeasurer& Measurer();
void SetMeasurer(const TextMeasurer* measurer);  // nullptr restores the built-in one

// Built-in measurer: every character (UTF-8 code point) is 0.5 em wide (0.55 em bold),
// a line is 1.15 em high; 1 pt = 20 twips.
class ApproxMeasurer : public TextMeasurer {
public:
    double Width(const Font& font, std::string_view line) const override;
    double LineHeight(const Font& font) const override;
};

enum class LineKind { Line, Box, BoxFill };  // Line ..., Line ... , B   Line ..., BF

// Orientation values.
constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;

// DrawStyle values.
constexpr int vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5,
              vbInsideSolid = 6;
// FillStyle values.
constexpr int vbFSSolid = 0, vbFSTransparent = 1;

// A4 in twips.
constexpr double kA4WidthTwips = 11906;
constexpr double kA4HeightTwips = 16838;

class Surface {
public:
    Surface(double width, double height) : width_(width), height_(height) {}
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // ---- state ----
    double CurrentX = 0;
    double CurrentY = 0;
    int DrawWidth = 1;  // pixels
    int DrawStyle = vbSolid;
    int DrawMode = 13;  // copy pen
    int FillStyle = vbFSTransparent;
    int32_t FillColor = vbBlack;
    int32_t ForeColor = vbBlack;
    int32_t BackColor = vbWhite;
    std::string FontName = "Arial";
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int ScaleMode = 1;     // twips; the only scale the system uses
    int Orientation = vbPRORPortrait;  // printers only: swaps the page's sides

    Font CurrentFont() const { return Font{FontName, FontSize, FontBold, FontItalic, FontUnderline}; }
    void SetFont(const Font& f);

    // Drawable area in twips (a printer's page follows Orientation).
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetSize(double width, double height);  // portrait sides for a printer, client size for a picture
    // Whether Orientation landscape swaps width and height (true for printers).
    bool swapsOnOrientation = false;

    // ---- drawing ----
    // Draws the text with its upper left corner at the current position. With newline the
    // position moves to the start of the next line (CurrentX 0, CurrentY + TextHeight),
    // without it (VB's trailing ";") it moves right by TextWidth.
    void Print(std::string_view text = {}, bool newline = true);
    double TextWidth(std::string_view text) const;   // widest line
    double TextHeight(std::string_view text) const;  // number of lines x line height ("" counts one)
    // Line (x1,y1)-(x2,y2), colour, [B|BF]. Without a colour the ForeColor is used.
    // Afterwards the current position is (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color = std::nullopt,
              LineKind kind = LineKind::Line);
    // Line -(x2,y2): from the current position.
    void LineTo(double x2, double y2, std::optional<int32_t> color = std::nullopt, LineKind kind = LineKind::Line);
    void Circle(double x, double y, double radius, std::optional<int32_t> color = std::nullopt);
    void PSet(double x, double y, std::optional<int32_t> color = std::nullopt);
    void Cls();       // clears to BackColor; position to (0, 0)
    void NewPage();   // ends the page; the next drawing goes to a fresh page
    void EndDoc();    // ends the job; without an open job it does nothing
    void KillDoc();   // abandons the open job
    bool JobOpen() const { return jobOpen_; }
    // The files the ended jobs were written to, in order; empty for a surface that writes
    // none (a printer device, a picture).
    virtual std::vector<std::string> JobFiles() const { return {}; }

    // Called after every drawing call (a view marks its picture for repainting).
    std::function<void()> onDraw;

protected:
    struct Pen {
        int32_t color;
        int width;
        int style;
        int mode;
    };
    virtual void BeginJob() {}
    virtual void EndJob() {}
    virtual void AbortJob() {}
    virtual void BeginPage() {}  // a page after the first one of a job
    virtual void DoText(double x, double y, std::string_view text, const Font& font, int32_t color) = 0;
    virtual void DoLine(double x1, double y1, double x2, double y2, const Pen& pen, LineKind kind,
                        int fillStyle, int32_t fillColor) = 0;
    virtual void DoCircle(double x, double y, double radius, const Pen& pen, int fillStyle, int32_t fillColor) = 0;
    virtual void DoPSet(double x, double y, const Pen& pen) = 0;
    virtual void DoCls(int32_t backColor) = 0;

private:
    void StartDrawing();
    void Drawn();
    Pen PenFor(std::optional<int32_t> color) const;

    double width_;
    double height_;
    bool jobOpen_ = false;
};

}  // namespace draw
