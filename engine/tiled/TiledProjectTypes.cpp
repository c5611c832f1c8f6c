/*
 * Loads a project's property types and finds them by name. LoadFile and LoadAsset fetch the text
 * and hand it to Parse, which runs a TiledProjectReader and turns its exceptions into an error
 * result. The types lie in a vector in order of declaration and are searched linearly; Add keeps
 * their names unique.
 */
#include "engine/tiled/TiledProjectTypes.h"

#include <algorithm>

#include "engine/Resources.h"
#include "engine/tiled/TiledFileReader.h"
#include "engine/tiled/TiledProjectReader.h"

namespace qe {

TiledResult<TiledProjectTypes> TiledProjectTypes::Parse(std::string_view json, std::string_view fileName) {
    try {
        return TiledProjectReader(std::string(fileName)).Read(json);
    } catch (const TiledError& error) {
        return error;
    } catch (const std::exception& error) {
        // Other exceptions, such as those of the JSON library, do not name the file, so it is put
        // in front here.
        return TiledError{std::string(fileName), std::nullopt, std::string(fileName) + ": " + error.what()};
    }
}

TiledResult<TiledProjectTypes> TiledProjectTypes::LoadFile(const std::filesystem::path& file) {
    std::string why = "cannot be read";
    const std::optional<std::string> text = TiledFileReader::Read(file, &why);
    if (!text) return TiledError{file.string(), std::nullopt, file.string() + ": " + why};
    return Parse(*text, file.string());
}

TiledResult<TiledProjectTypes> TiledProjectTypes::LoadAsset(std::string_view relativeFile) {
    std::string why = "cannot be read";
    const std::optional<std::string> text = TiledFileReader::Read(Resources::PathOf(relativeFile), &why);
    // Errors name the asset by its relative path, not by the path on disk.
    const std::string name(relativeFile);
    if (!text) return TiledError{name, std::nullopt, name + ": " + why};
    return Parse(*text, name);
}

// The pointer leads into the vector, so an Add that appends may leave it dangling.
const TiledPropertyType* TiledProjectTypes::Find(std::string_view name) const {
    auto it = std::find_if(_types.begin(), _types.end(), [&](const TiledPropertyType& t) { return t.name == name; });
    return it == _types.end() ? nullptr : &*it;
}

const TiledPropertyType* TiledProjectTypes::FindClass(std::string_view name) const {
    const TiledPropertyType* type = Find(name);
    // Classes and enums share one set of names, so an enum called `name` gives nullptr here.
    return type && type->kind == TiledTypeKind::Class ? type : nullptr;
}

const TiledPropertyType* TiledProjectTypes::FindEnum(std::string_view name) const {
    const TiledPropertyType* type = Find(name);
    return type && type->kind == TiledTypeKind::Enum ? type : nullptr;
}

std::vector<std::string> TiledProjectTypes::ObjectClassNames() const {
    std::vector<std::string> names;
    for (const TiledPropertyType& type : _types)
        if (type.UsableAsObject()) names.push_back(type.name);
    std::sort(names.begin(), names.end());
    return names;
}

void TiledProjectTypes::Add(TiledPropertyType type) {
    // A replaced type keeps its position, so the order of declaration survives when
    // TiledProjectReader swaps in a resolved class.
    auto it =
        std::find_if(_types.begin(), _types.end(), [&](const TiledPropertyType& t) { return t.name == type.name; });
    if (it == _types.end())
        _types.push_back(std::move(type));
    else
        *it = std::move(type);
}

}  // namespace qe
