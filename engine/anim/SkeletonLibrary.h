#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace qe {

// Skeleton files by resource path ("Skeletons/SampleHero" reads assets/Skeletons/SampleHero.json),
// read once and shared by every view.
class SkeletonLibrary final {
public:
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    static void Clear();
};

}  // namespace qe
