#pragma once
// Whether the window system maximises a window itself. On X that takes a window manager
// that handles the maximised state; without one, a window asked to be maximised keeps the
// size it was given, so the view gives it the screen's work area itself.

namespace qtview {

bool WindowSystemMaximises();

}  // namespace qtview
