#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qe {

// An element of a Tiled XML file: only what the map reader looks at is kept, so that a file of unknown
// elements costs nothing beyond its depth and count.
struct TiledXmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Kept for <data>, <property> and <text>, the elements whose content Tiled reads.
    std::string text;
    std::vector<TiledXmlElement> children;

    // The attribute's value, or nullptr when the element has none of that name.
    const std::string* Attribute(std::string_view key) const;
};

// Parses XML under the same limits as the JSON forms: the byte size, the nesting depth and the number of
// elements and attributes are checked while reading. A document type declaration is refused outright, so no
// entity of the file's own is ever expanded and nothing outside the text is read.
class TiledXmlDocument final {
public:
    static std::optional<TiledXmlElement> Parse(std::string_view text, std::string* error);
};

}  // namespace qe
