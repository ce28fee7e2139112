#include "platform/draw/surface.h"

#include <algorithm>

namespace draw {

namespace {
const ApproxMeasurer kApprox;
const TextMeasurer* gMeasurer = nullptr;

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Calls fn for every line of the text; "\r\n", "\n" and "\r" end a line.
template <class Fn>
void ForEachLine(std::string_view text, Fn fn) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            fn(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    fn(text.substr(start));
}
}  // namespace

const TextMeasurer& Measurer() { return gMeasurer ? *gMeasurer : kApprox; }
void SetMeasurer(const TextMeasurer* measurer) { gMeasurer = measurer; }

double ApproxMeasurer::Width(const Font& font, std::string_view line) const {
    const double em = font.size * 20.0;
    return static_cast<double>(CodePoints(line)) * em * (font.bold ? 0.55 : 0.5);
}

double ApproxMeasurer::LineHeight(const Font& font) const { return font.size * 20.0 * 1.15; }

void Surface::SetFont(const Font& f) {
    FontName = f.name;
    FontSize = f.size;
    FontBold = f.bold;
    FontItalic = f.italic;
    FontUnderline = f.underline;
}

double Surface::ScaleWidth() const {
    return swapsOnOrientation && Orientation == vbPRORLandscape ? height_ : width_;
}
double Surface::ScaleHeight() const {
    return swapsOnOrientation && Orientation == vbPRORLandscape ? width_ : height_;
}
void Surface::SetSize(double width, double height) {
    width_ = width;
    height_ = height;
}

double Surface::TextWidth(std::string_view text) const {
    const Font f = CurrentFont();
    double w = 0;
    ForEachLine(text, [&](std::string_view line) { w = std::max(w, Measurer().Width(f, line)); });
    return w;
}

double Surface::TextHeight(std::string_view text) const {
    int lines = 0;
    ForEachLine(text, [&](std::string_view) { ++lines; });
    return lines * Measurer().LineHeight(CurrentFont());
}

void Surface::StartDrawing() {
    if (jobOpen_) return;
    jobOpen_ = true;
    // A job that could not start is none: the next drawing call starts it anew, and is told
    // again, instead of drawing into a job that never began.
    try {
        BeginJob();
    } catch (...) {
        jobOpen_ = false;
        throw;
    }
}

void Surface::Drawn() {
    if (onDraw) onDraw();
}

Surface::Pen Surface::PenFor(std::optional<int32_t> color) const {
    return Pen{color.value_or(ForeColor), DrawWidth, DrawStyle, DrawMode};
}

void Surface::Print(std::string_view text, bool newline) {
    StartDrawing();
    DoText(CurrentX, CurrentY, text, CurrentFont(), ForeColor);
    if (newline) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
    Drawn();
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color, LineKind kind) {
    StartDrawing();
    DoLine(x1, y1, x2, y2, PenFor(color), kind, FillStyle, FillColor);
    CurrentX = x2;
    CurrentY = y2;
    Drawn();
}

void Surface::LineTo(double x2, double y2, std::optional<int32_t> color, LineKind kind) {
    Line(CurrentX, CurrentY, x2, y2, color, kind);
}

void Surface::Circle(double x, double y, double radius, std::optional<int32_t> color) {
    StartDrawing();
    DoCircle(x, y, radius, PenFor(color), FillStyle, FillColor);
    CurrentX = x;
    CurrentY = y;
    Drawn();
}

void Surface::PSet(double x, double y, std::optional<int32_t> color) {
    StartDrawing();
    DoPSet(x, y, PenFor(color));
    CurrentX = x;
    CurrentY = y;
    Drawn();
}

void Surface::Cls() {
    DoCls(BackColor);
    CurrentX = 0;
    CurrentY = 0;
    Drawn();
}

void Surface::NewPage() {
    StartDrawing();
    BeginPage();
    CurrentX = 0;
    CurrentY = 0;
    Drawn();
}

void Surface::EndDoc() {
    if (!jobOpen_) return;
    jobOpen_ = false;
    EndJob();
    CurrentX = 0;
    CurrentY = 0;
}

void Surface::KillDoc() {
    if (!jobOpen_) return;
    jobOpen_ = false;
    AbortJob();
    CurrentX = 0;
    CurrentY = 0;
}

}  // namespace draw
