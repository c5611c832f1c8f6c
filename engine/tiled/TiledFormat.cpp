/*
 * Chooses between the XML and JSON parsers and returns either result as one JSON document. Both
 * parsers report their reason in `why`, which is wrapped into the message only if the caller
 * passed an `error`.
 */
#include "engine/tiled/TiledFormat.h"

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/tiled/TiledLimits.h"
#include "engine/tiled/TiledXmlConverter.h"
#include "engine/tiled/TiledXmlDocument.h"

namespace qe {

bool TiledFormat::IsXml(const std::filesystem::path& file, std::string_view text) {
    const std::string extension = file.extension().string();
    // The comparison is case-sensitive, so ".TMX" is decided by the text instead.
    if (extension == ".tmx" || extension == ".tsx") return true;
    if (extension == ".tmj" || extension == ".tsj" || extension == ".json") return false;
    // Skips whitespace and the bytes of a UTF-8 byte order mark before looking for '<'. Text with
    // nothing else in it counts as JSON.
    const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string_view::npos && text[first] == '<';
}

std::optional<nlohmann::json> TiledFormat::Parse(std::string_view text, const std::filesystem::path& file,
                                                 std::string* error) {
    std::string why;
    if (IsXml(file, text)) {
        std::optional<TiledXmlElement> root = TiledXmlDocument::Parse(text, &why);
        if (root) return TiledXmlConverter::Document(*root);
        if (error) *error = "not XML within the limits (the text " + why + ")";
        return std::nullopt;
    }
    std::optional<nlohmann::json> parsed = ParseBoundedJson(text, TiledLimits::Json(), &why);
    if (!parsed && error) *error = "not JSON within the limits (the text " + why + ")";
    return parsed;
}

}  // namespace qe
