/*
 * Keeps parsed skeletons in one process-wide map keyed by path, so a repeated request for the same
 * path returns the same shared object without reading or parsing again.
 */
#include "engine/anim/SkeletonLibrary.h"

#include <map>
#include <string>

#include "engine/Resources.h"

namespace qe {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = Resources::LoadText(path);
    // Failures are not stored, so the next request for this path tries again.
    if (!text) return nullptr;
    auto data = SkeletonData::Parse(*text, path);
    if (!data) return nullptr;
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    cache.emplace(std::string(path), shared);
    return shared;
}

// Views holding a shared_ptr keep their data; a later Load builds a fresh object.
void SkeletonLibrary::Clear() { Cache().clear(); }

}  // namespace qe
