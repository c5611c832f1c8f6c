// A remote-configuration document of any content: it gives finite numbers for the keys the game reads, or is
// refused with a reason.
#include <cmath>

#include "services/RemoteConfigDocument.h"
#include "services/RemoteConfigManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    for (bool onlyGameKeys : {true, false}) {
        std::string error;
        const auto values = onlyGameKeys ? RemoteConfigDocument::Parse(text, error, RemoteConfigManager::FetchedKeys)
                                         : RemoteConfigDocument::Parse(text, error);
        if (!values) {
            if (error.empty()) __builtin_trap();
            continue;
        }
        for (const auto& [key, value] : *values) {
            if (!std::isfinite(value)) __builtin_trap();
            RemoteConfigManager::TruncateRemote(value);
        }
    }
    return 0;
}
