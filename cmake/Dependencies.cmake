# System packages installed by scripts/setup.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
# Tiled's XML maps and tilesets.
find_package(EXPAT REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

add_library(quorrel_deps_engine INTERFACE)
target_link_libraries(quorrel_deps_engine INTERFACE
  PkgConfig::SDL2 PkgConfig::FONTCONFIG nlohmann_json::nlohmann_json SQLite::SQLite3 CURL::libcurl ZLIB::ZLIB EXPAT::EXPAT Threads::Threads)
