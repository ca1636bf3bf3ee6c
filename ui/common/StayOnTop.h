#pragma once

class QWidget;

namespace zandolor::ui {

// Puts the top-level window into the window system's topmost band (on) or back into the normal
// band, without moving, resizing or activating it. On X11 this asks the window manager through
// the EWMH _NET_WM_STATE message for _NET_WM_STATE_ABOVE; elsewhere the window's native handle
// gets the stay-on-top hint.
void setStayOnTop(QWidget& window, bool on);

}  // namespace zandolor::ui
