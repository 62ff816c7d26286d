// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/AnnouncedFrame.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace qt {

namespace {

// Finds out the borders an X11 window manager would put round a window that is not mapped yet. The
// root window's list of supported features is consulted first, then the request goes out as a
// client message, and the window's own property is polled until the answer appears or the time
// runs out. Replies come from xcb as malloc'ed memory, so each is held in a pointer that calls
// free. No connection, no support, no window id and no answer in time all end in the same empty
// margins.
template <class Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

XcbReply<xcb_get_property_reply_t> propertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // The length counts 32-bit units, so one reply carries up to 4096 bytes, or 1024 atoms. A
    // property that is not set is no error: the reply then has format 0, which the callers' checks
    // for 32 turn away.
    return { xcb_get_property_reply(
                 connection, xcb_get_property(connection, false, window, property, XCB_ATOM_ANY, 0, 1024), nullptr),
        &std::free };
}

bool supportedByWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto reply = propertyOf(connection, root, atom(connection, "_NET_SUPPORTED"));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

} // namespace

// Asks the window manager for the frame it will give the window once mapped (_NET_REQUEST_FRAME_EXTENTS).
QMargins announcedFrameMargins(QWidget& window)
{
    // Only Qt's xcb platform talks X11; offscreen offers the X11 interface too, but without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!supportedByWindowManager(connection, root, request))
        return {};

    // internalWinId() only reports an id that exists already, where winId() would create the
    // native window; hence the check for none.
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (id == XCB_WINDOW_NONE)
        return {};
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root with the substructure masks, which is how a window manager receives
    // requests; the window meant is named inside the message.
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // The answer is a property on the window; Qt owns the event queue, so the property is read until it is there.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    do {
        const auto reply = propertyOf(connection, id, extents);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            // QMargins takes left, top, right, bottom, so the middle two change places: 4, 4, 24,
            // 5 becomes left 4, top 24, right 4, bottom 5.
            const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // Left, right, top, bottom.
            return QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]), static_cast<int>(side[1]),
                static_cast<int>(side[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

} // namespace qt
