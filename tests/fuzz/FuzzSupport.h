#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"

// The input as text, and a log that stays quiet: the readers warn about every bad input.
inline std::string_view FuzzText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

struct QuietLog {
    QuietLog() {
        qe::Log::SetSink([](qe::LogLevel, std::string_view) {});
    }
};
