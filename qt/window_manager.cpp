#include "qt/window_manager.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#ifdef KYT_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace qtview {

#ifdef KYT_WITH_XCB
namespace {

// The atom of a name; with `onlyIfExists`, none for a name no one has interned yet.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name, bool onlyIfExists = true) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// The values of a property of 32-bit items (windows, atoms), at most `most` of them.
template <class F>
void Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, uint32_t most, F&& take) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, most), nullptr);
    if (r && r->format == 32) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        take(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
}

// An EWMH window manager is running (its check window names itself) and announces the
// two maximised states.
bool ManagerMaximises(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = Atom(c, "_NET_SUPPORTED");
    const xcb_atom_t horz = Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const xcb_atom_t vert = Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT");
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE || horz == XCB_ATOM_NONE || vert == XCB_ATOM_NONE)
        return false;
    xcb_window_t manager = XCB_WINDOW_NONE, itself = XCB_WINDOW_NONE;
    Property(c, screen->root, check, XCB_ATOM_WINDOW, 1, [&](const uint32_t* b, const uint32_t* e) {
        if (b != e) manager = *b;
    });
    if (manager == XCB_WINDOW_NONE) return false;
    // A check window left behind by a manager that has ended no longer exists.
    Property(c, manager, check, XCB_ATOM_WINDOW, 1, [&](const uint32_t* b, const uint32_t* e) {
        if (b != e) itself = *b;
    });
    if (itself != manager) return false;
    bool h = false, v = false;
    Property(c, screen->root, supported, XCB_ATOM_ATOM, 4096, [&](const uint32_t* b, const uint32_t* e) {
        h = std::find(b, e, horz) != e;
        v = std::find(b, e, vert) != e;
    });
    return h && v;
}

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace
#endif

bool WindowSystemMaximises() {
#ifdef KYT_WITH_XCB
    if (xcb_connection_t* c = Connection()) return ManagerMaximises(c);
#endif
    // Other platforms (a Wayland compositor, the offscreen one) maximise a window themselves.
    return true;
}

bool FrameChanged(const QByteArray& eventType, void* message) {
#ifdef KYT_WITH_XCB
    if (eventType != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    xcb_connection_t* c = Connection();
    if (!c) return false;
    // Interned once for the program's one connection, whether a manager runs yet or not.
    static const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS", false);
    return reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == extents;
#else
    (void)eventType;
    (void)message;
    return false;
#endif
}

}  // namespace qtview
