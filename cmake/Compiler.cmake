# The language, the warnings, and what keeps a build quick.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines. Use clang: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile)
endif()

add_library(common_settings INTERFACE)
target_include_directories(common_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common_settings INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
target_compile_options(common_settings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -gdwarf-aranges "SHELL:-Xclang -fno-pch-timestamp")
target_link_options(common_settings INTERFACE -fuse-ld=mold)

# The headers that nearly every file includes.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${ARGN})
    # The compiled header holds absolute paths, so ccache is given a checksum of what went into it instead.
    string(SHA1 checksum "${COMMON_HEADERS} ${ARGN}")
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()
