// A key-binding file (input.json) of any content: it merges into the defaults or is refused, and the result
// writes out again.
#include "engine/input/KeyBindings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    qe::KeyBindings bindings = qe::KeyBindings::Defaults();
    bindings.MergeJson(FuzzText(data, size), "input.json");
    bindings.ToJson();
    return 0;
}
