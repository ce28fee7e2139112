#pragma once
// The program's emblem, drawn into a picture box of the frame's dialogs: an overhead
// conductor sagging between two masts, the same in every language.
namespace draw {
class Surface;
}

void Logo_zeichnen(draw::Surface& flaeche, double breite, double hoehe);
