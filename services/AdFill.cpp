/*
 * Holds the share of ad requests that get filled, converts it to and from text, and draws the
 * outcome of one request. Ratio and Parse keep the share within 0 to 1, on which the shortcuts at
 * both ends rely.
 */
#include "services/AdFill.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

// Infinities and NaN become 0, since clamping cannot bring a NaN into range.
AdFill AdFill::Ratio(double share) { return AdFill(std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0); }

std::optional<AdFill> AdFill::Parse(std::string_view text) {
    if (text == "always") return Always();
    if (text == "never") return Never();
    double share = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
    // Written as a negated range so that NaN, which fails both comparisons, is refused.
    if (error != std::errc() || end != text.data() + text.size() || !(share >= 0 && share <= 1)) return std::nullopt;
    return Ratio(share);
}

std::string AdFill::ToText() const {
    if (_share >= 1) return "always";
    if (_share <= 0) return "never";
    char text[32];
    std::snprintf(text, sizeof text, "%g", _share);
    return text;
}

// The two end values answer without drawing, so they leave the generator's state untouched.
// Otherwise the draw lies in [0, 1), and 0.25 fills about a quarter of requests.
bool AdFill::Fills(std::mt19937& random) const {
    if (_share >= 1) return true;
    if (_share <= 0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < _share;
}
