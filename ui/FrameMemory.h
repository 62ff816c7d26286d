#pragma once

namespace gui {

// Every tick allocates and frees a few frame-sized buffers. Handed back to the system each time, they
// return as page faults that cost more than decoding the frame; kept in the heap, they are reused.
// Process-wide, so the entry calls it once (and so do the benchmarks that stand in for the entry).
void keepFrameBuffersInHeap();

} // namespace gui
