// A project file of any content: its property types load or are refused naming the file.
#include "engine/tiled/TiledProjectTypes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    const auto result = qe::TiledProjectTypes::Parse(FuzzText(data, size), "levels/fuzz.tiled-project");
    if (result) {
        // Whatever loaded can be asked for what the level loader asks for.
        for (const std::string& name : result.Value().ObjectClassNames())
            if (!result.Value().FindClass(name)) __builtin_trap();
    } else if (result.Error().message.find("levels/fuzz.tiled-project") == std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
