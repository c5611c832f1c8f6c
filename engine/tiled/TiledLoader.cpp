/*
 * Funnels three entry points into one path: obtain the text, parse it, check the finished map,
 * optionally flatten its groups, and turn exceptions into an error value. Parse starts with text
 * in hand, while LoadFile and LoadAsset first go through a reader. The name used in errors travels
 * separately from the path, so an asset is reported by its relative name but opened by its full
 * one.
 */
#include "engine/tiled/TiledLoader.h"

#include <string>

#include "engine/Resources.h"
#include "engine/tiled/TiledFileReader.h"
#include "engine/tiled/TiledGroupFlattener.h"
#include "engine/tiled/TiledMapChecks.h"
#include "engine/tiled/TiledMapParser.h"

namespace qe {
namespace {

TiledResult<TiledMap> ParseNamed(std::string_view text, const std::string& name, const std::filesystem::path& file,
                                 const TiledLoadOptions& options) {
    try {
        TiledMap map = TiledMapParser(name, file, options).Parse(text);
        // The parser and its context are gone once the map is returned, so the checks need a
        // context of their own.
        TiledParseContext context(name);
        TiledMapChecks::Run(map, context, options.required);
        if (options.flattenGroups) map.layers = TiledGroupFlattener::Flatten(std::move(map.layers));
        return map;
    } catch (const TiledError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return TiledError{name, std::nullopt, name + ": needs more memory than there is"};
    } catch (const std::exception& error) {
        return TiledError{name, std::nullopt, name + ": " + error.what()};
    }
}

TiledResult<TiledMap> LoadNamed(const std::string& name, const std::filesystem::path& file,
                                const TiledLoadOptions& options) {
    std::string why = "cannot be read";
    // Only the built-in reader can replace `why`; a custom readFile returns just nullopt, so the
    // general wording stays.
    const std::optional<std::string> text =
        options.readFile ? options.readFile(file) : TiledFileReader::Read(file, &why);
    if (!text) return TiledError{name, std::nullopt, name + ": " + why + " (looked for " + file.string() + ")"};
    return ParseNamed(*text, name, file, options);
}

}  // namespace

TiledResult<TiledMap> TiledLoader::LoadFile(const std::filesystem::path& file, const TiledLoadOptions& options) {
    return LoadNamed(file.string(), file, options);
}

TiledResult<TiledMap> TiledLoader::LoadAsset(std::string_view relativeFile, const TiledLoadOptions& options) {
    // Shipped maps may share tilesets anywhere in the assets folder, but not outside it.
    TiledLoadOptions withRoot = options;
    if (withRoot.tilesetRoot.empty()) withRoot.tilesetRoot = Resources::Root();
    return LoadNamed(std::string(relativeFile), Resources::PathOf(relativeFile), withRoot);
}

TiledResult<TiledMap> TiledLoader::Parse(std::string_view text, const std::filesystem::path& file,
                                         const TiledLoadOptions& options) {
    return ParseNamed(text, file.string(), file, options);
}

}  // namespace qe
