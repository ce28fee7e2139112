#pragma once
// Whether the window system maximises a window itself. On X that takes a window manager
// that handles the maximised state; without one, a window asked to be maximised keeps the
// size it was given, so the view gives it the screen's work area itself.

#include <QByteArray>

namespace qtview {

bool WindowSystemMaximises();

// Whether a native event of a window tells that the window manager gave its frame new
// borders (on X: new frame extents, which may come after the window's new size).
bool FrameChanged(const QByteArray& eventType, void* message);

}  // namespace qtview
