#include "engine/render/FrameThread.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#endif

namespace qe {

void MarkFrameThread() {
#if defined(__linux__) && !defined(__ANDROID__) && defined(SYS_sched_setattr)
    // The first version of the kernel's scheduling attributes. For ordinary threads the runtime field is
    // the slice asked for (kernels from 6.12; older ones ignore it). A frame's work comes in pieces of a
    // few milliseconds between sleeps: the shortest slices let a woken frame thread cut in soonest.
    struct Attributes {
        uint32_t size;
        uint32_t policy;
        uint64_t flags;
        int32_t nice;
        uint32_t priority;
        uint64_t runtime, deadline, period;
    } attributes{};
    attributes.size = sizeof attributes;
    attributes.policy = SCHED_OTHER;
    // Keeps the thread's niceness as it is (someone may have started the game niced).
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    attributes.nice = errno == 0 ? nice : 0;
    attributes.runtime = 100'000;  // nanoseconds, the shortest the kernel takes
    syscall(SYS_sched_setattr, 0, &attributes, 0u);
#endif
}

}  // namespace qe
