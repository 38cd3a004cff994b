# The libraries under the engine. Only glm and fmt are seen above it.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
target_link_libraries(common_settings INTERFACE fmt::fmt glm::glm Threads::Threads)

pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 libcrypto libcurl libdw nlohmann_json pugixml sdl2 SDL2_image SDL2_mixer
    vorbisfile zlib)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::WRAPPED ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY})
target_compile_definitions(engine_libraries INTERFACE BACKWARD_HAS_DW=1)

set(font_folders /usr/share/fonts/opentype/mplus /usr/local/share/fonts)
find_file(HEAVY_FONT_FILE Mplus2-ExtraBold.otf PATHS ${font_folders} REQUIRED)
find_file(REGULAR_FONT_FILE Mplus2-Medium.otf PATHS ${font_folders} REQUIRED)
set_source_files_properties(src/engine/ui/Font.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS "HEAVY_FONT_FILE=\"${HEAVY_FONT_FILE}\";REGULAR_FONT_FILE=\"${REGULAR_FONT_FILE}\"")
