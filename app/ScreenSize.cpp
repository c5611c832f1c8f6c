/*
 * Parses a WIDTHxHEIGHT text into a size, with a small or a capital x between the numbers.
 */
#include "app/ScreenSize.h"

#include <charconv>

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    ScreenSize size;
    const auto w = std::from_chars(text.data(), text.data() + x, size.width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
    // Each number must use up its whole part, so "1920x1080px" and "x1080" give nothing.
    if (w.ec != std::errc{} || w.ptr != text.data() + x || h.ec != std::errc{} || h.ptr != text.data() + text.size())
        return std::nullopt;
    if (size.width < 16 || size.height < 16 || size.width > 16384 || size.height > 16384) return std::nullopt;
    return size;
}
