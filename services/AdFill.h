#pragma once
#include <optional>
#include <random>
#include <string>
#include <string_view>

// How often the house provider has an ad when asked: always, never, or a share of the requests, so that the
// game's no-ad paths can be played on purpose.
class AdFill final {
public:
    static AdFill Always() { return AdFill(1.0); }
    static AdFill Never() { return AdFill(0.0); }
    // A share in [0, 1].
    static AdFill Ratio(double share);
    // "always", "never" or a number from 0 to 1 such as "0.25"; nothing for anything else.
    static std::optional<AdFill> Parse(std::string_view text);

    double Share() const { return _share; }
    std::string ToText() const;
    // Draws from the provider's own source, never the game's, so that ads do not change a replay.
    bool Fills(std::mt19937& random) const;

private:
    explicit AdFill(double share) : _share(share) {}
    double _share;
};
