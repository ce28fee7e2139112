/*
 * Implements the unit, colour, font and text conversions. Pixel rectangles build on Px, and system
 * colours map through a fixed table to palette roles. Font names map to Liberation families before
 * sizing. Text is measured against a one-pixel image whose resolution makes one device pixel one
 * twip.
 */
#include "qt/qt_convert.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>

#include "platform/draw/color.h"

namespace qtview {

// For example, left 7 and width 7 twips give x = Px(7) = 0 and a right edge of Px(14) = 1, so the
// width is 1.
QRect PxRect(double left, double top, double width, double height) {
    const int x = Px(left), y = Px(top);
    // Right and bottom edges are rounded on their own, so adjacent controls stay adjacent.
    return QRect(x, y, std::max(0, Px(left + width) - x), std::max(0, Px(top + height) - y));
}

QString FromCrLf(const std::string& s) {
    // CR LF, LF CR (the explanation texts use it), a lone CR or LF: each is one break.
    const QString in = Q(s);
    QString t;
    t.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (c == '\r' || c == '\n') {
            // A pair of two different break characters collapses into one break, while two alike
            // ("\r\r" or "\n\n") stay two breaks, since i skips the partner only when it differs.
            if (i + 1 < in.size() && (in[i + 1] == '\r' || in[i + 1] == '\n') && in[i + 1] != c) ++i;
            t += '\n';
        } else {
            t += c;
        }
    }
    return t;
}

std::string ToCrLf(const QString& s) {
    QString t = s;
    // Existing CR LF pairs are first reduced to LF so they do not become CR CR LF; a lone CR is
    // left as it is.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return S(t);
}

int PaletteRoleOf(int32_t vbColor) {
    if (!draw::IsSystemColor(vbColor)) return -1;
    // Only the low byte selects the system colour index, and indexes not listed have no role.
    switch (static_cast<uint32_t>(vbColor) & 0xFFu) {
        case 0: return QPalette::Mid;              // scroll bars
        case 4: return QPalette::Window;           // menu bar
        case 5: return QPalette::Base;             // window background
        case 7: return QPalette::WindowText;       // menu text
        case 8: return QPalette::Text;             // window text
        case 12: return QPalette::Mid;             // application workspace
        case 13: return QPalette::Highlight;
        case 14: return QPalette::HighlightedText;
        case 15: return QPalette::Button;          // button face
        case 16: return QPalette::Dark;            // button shadow
        case 17: return QPalette::PlaceholderText; // grey text
        case 18: return QPalette::ButtonText;
        case 20: return QPalette::Light;           // 3D highlight
        case 21: return QPalette::Shadow;          // 3D dark shadow
        case 22: return QPalette::Midlight;        // 3D light
        case 23: return QPalette::ToolTipText;
        case 24: return QPalette::ToolTipBase;
        default: return -1;
    }
}

QColor ToQColor(int32_t vbColor, const QPalette* palette) {
    const int role = PaletteRoleOf(vbColor);
    if (role >= 0) {
        const QPalette p = palette ? *palette : QApplication::palette();
        return p.color(QPalette::Active, static_cast<QPalette::ColorRole>(role));
    }
    const uint32_t bgr = draw::ResolveColor(vbColor);
    return QColor(draw::Red(bgr), draw::Green(bgr), draw::Blue(bgr));
}

QString FontFamily(const std::string& name) {
    const QString n = Q(name).trimmed();
    // Matching ignores case and surrounding spaces, and an empty name also gets the sans family.
    if (n.compare("Arial", Qt::CaseInsensitive) == 0 || n.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 ||
        n.compare("Microsoft Sans Serif", Qt::CaseInsensitive) == 0 || n.compare("Helvetica", Qt::CaseInsensitive) == 0 ||
        n.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (n.compare("Times New Roman", Qt::CaseInsensitive) == 0 || n.compare("MS Serif", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (n.compare("Courier New", Qt::CaseInsensitive) == 0 || n.compare("Courier", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return n;
}

QFont ToQFont(const draw::Font& font) {
    QFont f(FontFamily(font.name));
    // A size of zero or below falls back to 8.25 points.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QFont ToWidgetFont(const draw::Font& font) {
    QFont f = ToQFont(font);
    // Points become pixels at 96 dpi, so 8.25 points gives 8.25 * 96 / 72 = 11 pixels, never fewer
    // than 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround((font.size > 0 ? font.size : 8.25) * 96.0 / 72.0))));
    return f;
}

namespace {
// A device of 1440 dots per inch: one device pixel is one twip.
const QImage& TwipDevice() {
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        // 1440 dots per inch in dots per metre: 1440 / 0.0254 rounds to 56693.
        const int dpm = static_cast<int>(std::lround(1440.0 / 0.0254));
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}
}  // namespace

double QtTextMeasurer::Width(const draw::Font& font, std::string_view line) const {
    QFontMetricsF m(ToQFont(font), &TwipDevice());
    // Measured on the twip device, the advance comes out in twips directly.
    return m.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

double QtTextMeasurer::LineHeight(const draw::Font& font) const {
    QFontMetricsF m(ToQFont(font), &TwipDevice());
    return m.height();
}

QColor DisabledTextColor() { return QColor(109, 109, 109); }

}  // namespace qtview
