#pragma once
// Conversions between the control model's units and Qt's: twips and pixels, colour
// values (BGR and system colours), fonts, texts.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string>

#include "platform/draw/surface.h"

namespace qtview {

// 96 dpi on screen: 15 twips to the pixel.
constexpr double kTwipsPerPixel = 15.0;
inline int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double Twips(int px) { return px * kTwipsPerPixel; }
QRect PxRect(double left, double top, double width, double height);

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// Line breaks of the program's texts (CR LF) as Qt shows them (LF), and back.
QString FromCrLf(const std::string& s);
std::string ToCrLf(const QString& s);

// The palette role a system colour follows, or -1 for a colour without one.
int PaletteRoleOf(int32_t vbColor);
// A colour value as a QColor: 0x00BBGGRR values directly, system colours (0x80000000 | index)
// from the given palette (the application's when none is given).
QColor ToQColor(int32_t vbColor, const QPalette* palette = nullptr);
// The text colour of a disabled control: the system's grey text (109, 109, 109).
QColor DisabledTextColor();

// The installed family that stands in for a font name the program uses (Arial and
// MS Sans Serif -> Liberation Sans, Times New Roman -> Liberation Serif, Courier New ->
// Liberation Mono); other names pass unchanged.
QString FontFamily(const std::string& name);
// A font for painting on a device (its size in points follows the device's resolution).
QFont ToQFont(const draw::Font& font);
// A font for widgets: sized in pixels at 96 dpi so that text fits the twips geometry
// whatever the screen's reported resolution.
QFont ToWidgetFont(const draw::Font& font);

// Measures real fonts, device-independently, in twips.
class QtTextMeasurer : public draw::TextMeasurer {
public:
    double Width(const draw::Font& font, std::string_view line) const override;
    double LineHeight(const draw::Font& font) const override;
};

}  // namespace qtview
