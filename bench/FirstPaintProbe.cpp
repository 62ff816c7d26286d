// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

// Preloaded into a program under measurement: the first time the X backing store puts pixels on the
// screen, one byte goes to the file descriptor named by FIRST_PAINT_FD.
namespace {

std::atomic_flag painted = ATOMIC_FLAG_INIT;

void announce()
{
    if (painted.test_and_set())
        return;
    if (const char* fd = std::getenv("FIRST_PAINT_FD")) [[maybe_unused]]
        const auto written = write(std::atoi(fd), "p", 1);
}

// The X plugin is loaded privately, so its libraries may be out of reach of RTLD_NEXT: then they are asked by name.
template <class Function> Function next(const char* name, const char* library)
{
    void* function = dlsym(RTLD_NEXT, name);
    if (!function)
        function = dlsym(dlopen(library, RTLD_LAZY | RTLD_NOLOAD), name);
    if (!function)
        std::abort();
    return reinterpret_cast<Function>(function);
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src, xcb_drawable_t dst, xcb_gcontext_t gc,
    std::int16_t srcX, std::int16_t srcY, std::int16_t dstX, std::int16_t dstY, std::uint16_t width,
    std::uint16_t height)
{
    using Real = decltype(&xcb_copy_area);
    static const Real real = next<Real>("xcb_copy_area", "libxcb.so.1");
    const xcb_void_cookie_t cookie = real(c, src, dst, gc, srcX, srcY, dstX, dstY, width, height);
    announce();
    return cookie;
}

// From xcb/shm.h, whose development package is not needed for anything else.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
    std::uint16_t totalWidth, std::uint16_t totalHeight, std::uint16_t srcX, std::uint16_t srcY, std::uint16_t srcWidth,
    std::uint16_t srcHeight, std::int16_t dstX, std::int16_t dstY, std::uint8_t depth, std::uint8_t format,
    std::uint8_t sendEvent, std::uint32_t segment, std::uint32_t offset)
{
    using Real = decltype(&xcb_shm_put_image);
    static const Real real = next<Real>("xcb_shm_put_image", "libxcb-shm.so.0");
    const xcb_void_cookie_t cookie = real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight,
        dstX, dstY, depth, format, sendEvent, segment, offset);
    announce();
    return cookie;
}
}
