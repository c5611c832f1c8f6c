#pragma once

namespace qe {

// Asks the scheduler to treat the calling thread as one a frame waits on: short time slices, so that on
// a busy machine it runs as soon as it wakes instead of after whatever else shares the core has used up
// its slice. No special rights needed; does nothing where the system has no such request.
void MarkFrameThread();

}  // namespace qe
