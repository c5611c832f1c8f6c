#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace qe::test {

// A new folder under the system temp folder, removed with everything in it when the test ends.
class ScratchDir final {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        const auto root = std::filesystem::temp_directory_path();
        do {
            _path = root / ("quorrel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        } while (!std::filesystem::create_directory(_path));
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace qe::test
