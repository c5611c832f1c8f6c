/*
 * Builds the settings in layers: defaults first, then the shipped file, then the one in the data
 * directory. Load passes each text to Apply, which reads member by member through Read and
 * ReadFill. A member that is absent or refused leaves the value of the layer below, so one mistake
 * does not cost the rest of the file.
 */
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <type_traits>

#include "engine/BoundedFile.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using Json = nlohmann::json;

// Handles text and number fields alike; a missing member is not a problem and changes nothing.
template <class T>
void Read(const Json& document, const char* name, T& field, std::vector<std::string>& problems) {
    auto it = document.find(name);
    if (it == document.end()) return;
    // Booleans are not numbers here. An int field does accept a fraction, which the cast below
    // cuts off: 50.9 becomes 50.
    const bool fits = std::is_same_v<T, std::string> ? it->is_string() : it->is_number();
    if (!fits) {
        problems.push_back(std::string(name) + " has the wrong type");
        return;
    }
    // Must be resolved at compile time, since the conversions in this branch do not compile for a
    // std::string field.
    if constexpr (std::is_arithmetic_v<T>) {
        // A number past the field's range would not convert; it is refused like a wrong type.
        const double value = it->get<double>();
        // Written as "not inside the range" so that a value which fails every comparison is
        // refused too. 3e9 is out of range for an int but fits a float.
        if (!(value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
              value <= static_cast<double>(std::numeric_limits<T>::max()))) {
            problems.push_back(std::string(name) + " is out of range");
            return;
        }
        field = static_cast<T>(value);
    } else {
        field = it->get<T>();
    }
}

void ReadFill(const Json& document, AdFill& fill, std::vector<std::string>& problems) {
    auto it = document.find("adsFill");
    if (it == document.end()) return;
    std::optional<AdFill> parsed;
    if (it->is_string()) parsed = AdFill::Parse(it->get<std::string>());
    // A number outside 0 to 1 leaves `parsed` empty, just like text that Parse refuses: 0.25
    // becomes a ratio, 1.5 is reported and the earlier fill stays.
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1) parsed = AdFill::Ratio(it->get<double>());
    if (parsed)
        fill = *parsed;
    else
        problems.push_back("adsFill is not \"always\", \"never\" or a share from 0 to 1");
}

}  // namespace

void ServiceSettings::Apply(std::string_view json, std::vector<std::string>& problems) {
    std::string why;
    const std::optional<Json> parsed = qe::ParseBoundedJson(json, qe::JsonLimits{kMaxFileBytes, 4, 10'000}, &why);
    // Nothing has been applied yet at this point, so a text that fails as a whole leaves all the
    // settings alone. `why` is used only when parsing itself failed.
    if (!parsed || !parsed->is_object()) {
        problems.push_back(parsed ? "not a JSON object" : "the text " + why);
        return;
    }
    const Json& document = *parsed;
    Read(document, "adsProvider", adsProvider, problems);
    Read(document, "adsAppKey", adsAppKey, problems);
    ReadFill(document, adsFill, problems);
    Read(document, "adsLoadSeconds", adsLoadSeconds, problems);
    Read(document, "adsInterstitialCountdownSeconds", adsInterstitialCountdownSeconds, problems);
    Read(document, "adsRewardedSeconds", adsRewardedSeconds, problems);
    Read(document, "remoteConfigUrl", remoteConfigUrl, problems);
    Read(document, "remoteConfigTimeoutMs", remoteConfigTimeoutMs, problems);
    Read(document, "analyticsCollectorUrl", analyticsCollectorUrl, problems);
    Read(document, "analyticsBatchSize", analyticsBatchSize, problems);
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataDirectory) {
    ServiceSettings settings;
    const auto apply = [&settings](const std::string& text, const std::string& where) {
        std::vector<std::string> problems;
        settings.Apply(text, problems);
        for (const auto& p : problems) qe::Log::Warning("service settings " + where + ": " + p);
    };
    // With an error code, exists does not throw, and a failed lookup counts as a missing file,
    // which is skipped without a warning.
    std::error_code ec;
    if (std::filesystem::exists(qe::Resources::PathOf("Settings/Services.json"), ec))
        if (auto shipped = qe::Resources::LoadText("Settings/Services")) apply(*shipped, "Settings/Services.json");
    // Applied second so that it wins: with adsLoadSeconds 3 shipped and 2 here the result is 2,
    // and without the member here it stays 3.
    const auto local = dataDirectory / "services.json";
    if (std::filesystem::exists(local, ec)) {
        std::string why;
        if (auto text = qe::BoundedFile::Read(local, kMaxFileBytes, &why))
            apply(*text, local.string());
        else
            qe::Log::Warning("service settings " + local.string() + ": " + why);
    }
    return settings;
}
