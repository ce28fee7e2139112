#pragma once
// Colours as the program writes them: 0x00BBGGRR values, or system colours
// (0x80000000 | index) that follow the desktop's scheme.
#include <cstdint>

namespace draw {

constexpr int32_t SysColor(int index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }

constexpr int32_t vbBlack = 0x000000;
constexpr int32_t vbWhite = 0xFFFFFF;
constexpr int32_t vbRed = 0x0000FF;
constexpr int32_t vbGreen = 0x00FF00;
constexpr int32_t vbBlue = 0xFF0000;
constexpr int32_t vbYellow = 0x00FFFF;
constexpr int32_t vbMagenta = 0xFF00FF;
constexpr int32_t vbCyan = 0xFFFF00;

constexpr int32_t vbScrollBars = SysColor(0);
constexpr int32_t vbDesktop = SysColor(1);
constexpr int32_t vbMenuBar = SysColor(4);
constexpr int32_t vbWindowBackground = SysColor(5);   // &H80000005
constexpr int32_t vbWindowFrame = SysColor(6);
constexpr int32_t vbMenuText = SysColor(7);
constexpr int32_t vbWindowText = SysColor(8);         // &H80000008
constexpr int32_t vbHighlight = SysColor(13);
constexpr int32_t vbHighlightText = SysColor(14);
constexpr int32_t vbButtonFace = SysColor(15);        // &H8000000F
constexpr int32_t vbButtonShadow = SysColor(16);
constexpr int32_t vbGrayText = SysColor(17);
constexpr int32_t vbButtonText = SysColor(18);        // &H80000012
constexpr int32_t vbInfoText = SysColor(23);
constexpr int32_t vbInfoBackground = SysColor(24);

constexpr bool IsSystemColor(int32_t c) { return (static_cast<uint32_t>(c) & 0x80000000u) != 0; }

// The concrete 0x00BBGGRR value of a colour; system colours map to a fixed light scheme.
uint32_t ResolveColor(int32_t color);

// Red, green and blue parts of a resolved colour.
constexpr int Red(uint32_t bgr) { return static_cast<int>(bgr & 0xFF); }
constexpr int Green(uint32_t bgr) { return static_cast<int>((bgr >> 8) & 0xFF); }
constexpr int Blue(uint32_t bgr) { return static_cast<int>((bgr >> 16) & 0xFF); }
constexpr int32_t RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

}  // namespace draw
