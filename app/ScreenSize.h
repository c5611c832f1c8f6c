#pragma once
#include <optional>
#include <string_view>

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// "1920x1080" -> {1920, 1080}; nothing for anything else (sizes from 16 to 16384).
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
