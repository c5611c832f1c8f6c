/*
 * Applies the Tiled size limit to a bounded file read and hands `error` straight through.
 */
#include "engine/tiled/TiledFileReader.h"

#include "engine/BoundedFile.h"
#include "engine/tiled/TiledLimits.h"

namespace qe {

std::optional<std::string> TiledFileReader::Read(const std::filesystem::path& file, std::string* error) {
    return BoundedFile::Read(file, TiledLimits::kMaxFileBytes, error);
}

}  // namespace qe
