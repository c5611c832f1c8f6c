#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& document, const char* name, T& field, std::vector<std::string>& problems) {
    auto it = document.find(name);
    if (it == document.end()) return;
    const bool fits = std::is_same_v<T, std::string> ? it->is_string() : it->is_number();
    if (!fits) {
        problems.push_back(std::string(name) + " has the wrong type");
        return;
    }
    field = it->get<T>();
}

void ReadFill(const Json& document, AdFill& fill, std::vector<std::string>& problems) {
    auto it = document.find("adsFill");
    if (it == document.end()) return;
    std::optional<AdFill> parsed;
    if (it->is_string()) parsed = AdFill::Parse(it->get<std::string>());
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= 1) parsed = AdFill::Ratio(it->get<double>());
    if (parsed)
        fill = *parsed;
    else
        problems.push_back("adsFill is not \"always\", \"never\" or a share from 0 to 1");
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void ServiceSettings::Apply(std::string_view json, std::vector<std::string>& problems) {
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problems.push_back("not a JSON object");
        return;
    }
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
    std::error_code ec;
    if (std::filesystem::exists(qe::Resources::PathOf("Settings/Services.json"), ec))
        if (auto shipped = qe::Resources::LoadText("Settings/Services")) apply(*shipped, "Settings/Services.json");
    const auto local = dataDirectory / "services.json";
    if (std::filesystem::exists(local, ec)) apply(ReadFile(local), local.string());
    return settings;
}
