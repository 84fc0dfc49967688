// SPDX-License-Identifier: MIT
#include "toolkit/frame/X11FrameExtents.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

// Between two looks at the property while the window manager answers.
constexpr std::chrono::milliseconds PollInterval{2};

// xcb hands out each reply as a malloc'ed block that the caller owns, so it has to go back through
// free(), not delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Null without a QGuiApplication, or when Qt runs on another platform than X11. The connection is
// Qt's own and must not be closed here.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A round trip to the server on each call. The 0 lets the server create an atom it does not have
// yet, so XCB_ATOM_NONE means that the request itself failed.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The first 32-bit values of a property, or none when it is absent or malformed.
template <std::size_t N>
std::optional<std::array<uint32_t, N>> property(xcb_connection_t *c, xcb_window_t window,
                                                xcb_atom_t name, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, N), nullptr));
    // A property of another type still yields a reply, with its real type and no value, so a reply
    // alone proves nothing. Fewer than N values are refused too, which keeps the copy below inside
    // the reply.
    if (!reply || reply->type != type || reply->format != 32 || reply->value_len < N)
        return std::nullopt;
    std::array<uint32_t, N> values;
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    std::copy(data, data + N, values.begin());
    return values;
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// A window manager that follows EWMH names a child window of its own on the
// root, which names itself again; a manager that died leaves the first behind.
bool windowManagerRunning(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto child = property<1>(c, root, check, XCB_ATOM_WINDOW);
    if (!child)
        return false;
    // If the root names window 0x400001, that window must carry the same property holding
    // 0x400001. When it is gone, the read fails and the root's entry counts as stale.
    const auto self = property<1>(c, (*child)[0], check, XCB_ATOM_WINDOW);
    return self && (*self)[0] == (*child)[0];
}

void requestFrameExtents(xcb_connection_t *c, xcb_window_t root, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, because that is where a window manager
    // listens; message.window tells it which window is meant.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the request could stay in the output buffer.
    xcb_flush(c);
}

} // namespace

namespace X11FrameExtents {

bool available()
{
    return connection() != nullptr;
}

std::optional<QMargins> request(QWindow *window, std::chrono::milliseconds wait)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(c, id);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // Empty margins are a definite answer, "no frame", while nullopt tells the caller to ask
    // again.
    if (!windowManagerRunning(c, root))
        return QMargins();

    const xcb_atom_t extentsAtom = atom(c, "_NET_FRAME_EXTENTS");
    const auto extents = [&]() -> std::optional<QMargins> {
        const auto e = property<4>(c, id, extentsAtom, XCB_ATOM_CARDINAL);
        // Stored as left, right, top, bottom.
        if (!e)
            return std::nullopt;
        // QMargins takes left, top, right, bottom, so the middle two change places: a stored 4, 4,
        // 28, 4 becomes QMargins(4, 28, 4, 4).
        return QMargins(int((*e)[0]), int((*e)[2]), int((*e)[1]), int((*e)[3]));
    };
    if (auto known = extents())
        return known;
    // With no time to wait this is only a look at the property: nothing is sent, and ask() is what
    // prompts the window manager.
    if (wait.count() <= 0)
        return std::nullopt;
    requestFrameExtents(c, root, id);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Blocks the calling thread. The look comes after the sleep, so the last one may fall slightly
    // past the deadline.
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(PollInterval);
        if (auto answered = extents())
            return answered;
    }
    return std::nullopt;
}

void ask(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(c, id);
    if (root != XCB_WINDOW_NONE)
        requestFrameExtents(c, root, id);
}

} // namespace X11FrameExtents
