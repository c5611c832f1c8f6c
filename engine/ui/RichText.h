#pragma once
#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace qe {

// Colour tags inside a text: "Gold <color=#FFD700FF>+5</color>" — #RRGGBB, #RRGGBBAA or a few names
// (white, black, red, green, blue, yellow, orange, grey). Tags nest; <b> and </b> are accepted and
// dropped. Anything that is not a well-formed tag stays as it is written.
class RichText final {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string Plain(std::string_view text);
};

}  // namespace qe
