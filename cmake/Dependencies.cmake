find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
# Its -pthread changes nothing on this C library, but would keep the precompiled header from being used.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
# Only to keep its own error lines off the terminal when there is no sound card: the mixer reaches it through SDL.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(Unibreak REQUIRED IMPORTED_TARGET libunibreak)
# The atlas pages ready to draw are packed with it.
pkg_check_modules(Lz4 REQUIRED IMPORTED_TARGET liblz4)

# The baker's Japanese analyser, which ships no pkg-config file.
find_library(MECAB_LIBRARY mecab REQUIRED)
find_path(MECAB_INCLUDE_DIR mecab.h REQUIRED)
add_library(MeCab::MeCab UNKNOWN IMPORTED)
set_target_properties(MeCab::MeCab PROPERTIES IMPORTED_LOCATION ${MECAB_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${MECAB_INCLUDE_DIR})

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
