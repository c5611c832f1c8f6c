// A scenario file of any content: it reads, or is refused with the line and a reason; what reads keeps to
// the reader's limits, and each command's line splits again into the words it was read from.
#include "scenario/ScenarioScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ScenarioScript script = ScenarioScript::Parse(FuzzText(data, size));
    if (!script.Ok()) {
        if (script.error.empty()) __builtin_trap();
        return 0;
    }
    if (script.commands.size() > ScenarioScript::kMaxCommands) __builtin_trap();
    int previousLine = 0;
    for (const ScenarioCommand& command : script.commands) {
        if (command.line <= previousLine || command.args.size() > ScenarioScript::kMaxWords) __builtin_trap();
        if (command.seconds < 0 || command.seconds > ScenarioScript::kMaxSeconds) __builtin_trap();
        if (command.frames < 0 || command.frames > ScenarioScript::kMaxFrames) __builtin_trap();
        if (!ScenarioScript::SplitWords(command.text)) __builtin_trap();
        previousLine = command.line;
    }
    return 0;
}
