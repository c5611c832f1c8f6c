/*
 * Feeds XML text to expat and builds a tree of TiledXmlElement from its callbacks, with a Builder
 * as their shared state. Open elements wait on a stack; one that closes moves into its parent's
 * children, and the outermost becomes the root. An element that is not kept is passed over with
 * all it contains, yet still counts towards the limits. The first refusal stops the parser, and
 * Parse reports it ahead of expat's own error.
 */
#include "engine/tiled/TiledXmlDocument.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/tiled/TiledLimits.h"

namespace qe {
namespace {

// The elements of Tiled's map and tileset files that the reader uses; anything else is skipped whole.
constexpr std::array<std::string_view, 18> kKept = {
    "map",        "tileset",  "layer", "objectgroup", "imagelayer", "group", "data",    "chunk", "object",
    "properties", "property", "image", "polygon",     "polyline",   "point", "ellipse", "text",  "tile"};

bool Kept(std::string_view name) { return std::find(kKept.begin(), kKept.end(), name) != kKept.end(); }

bool KeepsText(std::string_view name) { return name == "data" || name == "property" || name == "text"; }

struct Frame {
    TiledXmlElement element;
    // The <tile gid> children of a <data> without encoding are gathered as its CSV text.
    bool tileList = false;
};

class Builder {
public:
    // The parser is borrowed: Parse creates it and frees it.
    explicit Builder(XML_Parser parser) : _parser(parser) {}

    std::optional<TiledXmlElement> root;
    std::string error;

    // Expat calls plain functions, so these static ones get the Builder back from the user data
    // and forward to it.
    static void XMLCALL Start(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<Builder*>(self)->OnStart(name, attributes);
    }
    static void XMLCALL End(void* self, const XML_Char*) { static_cast<Builder*>(self)->OnEnd(); }
    static void XMLCALL Text(void* self, const XML_Char* text, int length) {
        static_cast<Builder*>(self)->OnText(std::string_view(text, static_cast<size_t>(length)));
    }
    static void XMLCALL Doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<Builder*>(self)->Stop("holds a document type declaration, which Tiled files never have");
    }

private:
    // Keeps the first reason given. XML_FALSE makes the stop final, so XML_Parse returns with an
    // error.
    void Stop(std::string why) {
        if (error.empty()) error = std::move(why);
        XML_StopParser(_parser, XML_FALSE);
    }

    bool Spend(size_t amount) {
        _values += amount;
        if (_values <= TiledLimits::kMaxJsonValues) return true;
        Stop("holds more than " + std::to_string(TiledLimits::kMaxJsonValues) + " elements and attributes");
        return false;
    }

    void OnStart(const XML_Char* name, const XML_Char** attributes) {
        // Expat may still deliver a few callbacks after a stop.
        if (!error.empty()) return;
        if (++_depth > TiledLimits::kMaxJsonDepth)
            return Stop("nests elements more than " + std::to_string(TiledLimits::kMaxJsonDepth) + " deep");
        // Expat passes names and values in turn, ended by a null: two attributes give a count of 4
        // and cost 3 with the element itself.
        size_t count = 0;
        while (attributes[count]) count += 2;
        if (!Spend(1 + count / 2)) return;
        // The root is always kept, so that a file of another kind can be named for what it is.
        if (_skipped > 0 || (_stack.empty() ? root.has_value() : !Kept(name))) {
            ++_skipped;
            return;
        }
        // A listed tile becomes text of its <data> and no child element. Counting it as skipped
        // makes its end tag leave the stack alone.
        if (!_stack.empty() && _stack.back().element.name == "data" && std::strcmp(name, "tile") == 0) {
            AddListedTile(attributes);
            ++_skipped;
            return;
        }
        Frame frame;
        frame.element.name = name;
        frame.element.attributes.reserve(count / 2);
        for (size_t i = 0; i < count; i += 2) frame.element.attributes.emplace_back(attributes[i], attributes[i + 1]);
        _stack.push_back(std::move(frame));
    }

    void AddListedTile(const XML_Char** attributes) {
        Frame& data = _stack.back();
        // The first tile drops the white space gathered before it, and the flag then keeps OnText
        // from adding more. A tile without a gid counts as 0, so gids 5, none and 7 give "5,0,7,".
        if (!data.tileList) data.element.text.clear();
        data.tileList = true;
        std::string_view gid = "0";
        for (size_t i = 0; attributes[i]; i += 2)
            if (std::strcmp(attributes[i], "gid") == 0) gid = attributes[i + 1];
        data.element.text.append(gid).push_back(',');
    }

    void OnEnd() {
        --_depth;
        // Mirrors OnStart: an end tag inside a skip, or the one closing it, has no frame to pop.
        if (_skipped > 0) {
            --_skipped;
            return;
        }
        if (_stack.empty()) return;
        TiledXmlElement element = std::move(_stack.back().element);
        _stack.pop_back();
        if (_stack.empty())
            root = std::move(element);
        else
            _stack.back().element.children.push_back(std::move(element));
    }

    // Expat may hand over one stretch of text in several pieces, hence the append.
    void OnText(std::string_view text) {
        if (_skipped > 0 || _stack.empty() || _stack.back().tileList) return;
        TiledXmlElement& element = _stack.back().element;
        if (KeepsText(element.name)) element.text.append(text);
    }

    XML_Parser _parser;
    std::vector<Frame> _stack;
    int _depth = 0;
    // How deep inside a skipped element the parse is; 0 when it is not in one.
    int _skipped = 0;
    size_t _values = 0;
};

}  // namespace

// The pointer refers into this element, so it lasts only while the attributes stay unchanged.
const std::string* TiledXmlElement::Attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes)
        if (name == key) return &value;
    return nullptr;
}

std::optional<TiledXmlElement> TiledXmlDocument::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<TiledXmlElement> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > TiledLimits::kMaxFileBytes)
        return fail("is " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(TiledLimits::kMaxFileBytes) + " allowed");
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) return fail("cannot be read (no memory for the XML parser)");
    Builder builder(parser);
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, &Builder::Start, &Builder::End);
    XML_SetCharacterDataHandler(parser, &Builder::Text);
    XML_SetStartDoctypeDeclHandler(parser, &Builder::Doctype);
    // XML_TRUE marks the text as complete, so an element left open is an error. The cast needs
    // kMaxFileBytes to fit in an int.
    const XML_Status status = XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    // The builder's reason goes first, since after a stop expat itself only knows that parsing was
    // aborted. The line and error code must be read before the parser is freed.
    std::string why = builder.error;
    if (why.empty() && status != XML_STATUS_OK)
        why = "does not parse: line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
              XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    if (!why.empty()) return fail(std::move(why));
    return std::move(builder.root);
}

}  // namespace qe
