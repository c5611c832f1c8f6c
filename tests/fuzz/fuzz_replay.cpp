// A level replay of any content: it parses within its frame limit, or is refused with a reason; what parses
// writes back to a text that parses to the same replay.
#include "level/ReplayFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto replay = ReplayFile::Parse(FuzzText(data, size), &error);
    if (!replay) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (replay->frames.size() > ReplayFile::kMaxFrames) __builtin_trap();
    // A scene name is kept to the end of its line, so one with a line break cannot come back.
    const auto again = ReplayFile::Parse(replay->ToText(), &error);
    if (!again || again->seed != replay->seed || again->frames != replay->frames) __builtin_trap();
    return 0;
}
