#include "ui/FrameMemory.h"

// Any C library header defines __GLIBC__ where glibc is the C library.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gui {

void keepFrameBuffersInHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace gui
