# Fails when a file of LAYER includes a layer above it or a library that another folder wraps, or when the folders of
# LAYER include each other in a circle.
cmake_minimum_required(VERSION 3.25)

# How a library's headers begin, then the engine folders that may include them.
set(libraries
    "backward base"
    "nlohmann/ reflect"
    "curl/|openssl/|pugi|zlib platform"
    "bt[A-Z]|[Bb]ullet|LinearMath/ physics"
    "recastnavigation/|Recast|Detour nav"
    "GLES|EGL/ render"
    "(SDL2/)?SDL_image render"
    "ft2build|freetype ui"
    "(SDL2/)?SDL_mixer|vorbis/ audio"
    "SDL platform render audio")

function(check_library_includes file)
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include <")
    foreach(library IN LISTS libraries)
        string(REPLACE " " ";" owners "${library}")
        list(POP_FRONT owners beginning)
        list(JOIN owners "|" owners)
        if(includes MATCHES "#include (<(${beginning})[^>]*>)")
            set(header ${CMAKE_MATCH_1})
            if(NOT file MATCHES "^engine/(${owners})/")
                message(SEND_ERROR "${file}: ${header} belongs in engine/${owners}")
            endif()
        endif()
    endforeach()
endfunction()

set(layers engine venmora borvale)
list(FIND layers ${LAYER} own_rank)

set(folders "")
file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/${LAYER}/*.cpp ${SOURCES}/${LAYER}/*.h)
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    list(APPEND folders ${folder})
    check_library_includes(${file})
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include (\"|<(engine|venmora|borvale)/)")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include [\"<]([^\">]*).*" "\\1" header "${line}")
        string(REGEX MATCH "^[^/]*" layer ${header})
        list(FIND layers ${layer} rank)
        cmake_path(GET header PARENT_PATH used)
        if(rank EQUAL -1 OR header MATCHES "\\.\\.")
            message(SEND_ERROR "${file}: write \"${header}\" as a path from src/")
        elseif(rank GREATER own_rank)
            message(SEND_ERROR "${file}: \"${header}\" belongs to a layer above ${LAYER}")
        elseif(rank EQUAL own_rank AND NOT used STREQUAL folder)
            list(APPEND uses_${folder} ${used})
        endif()
    endforeach()
endforeach()

# Take away the folders that use no remaining one. Whatever is left in the end is in a circle or depends on one.
list(REMOVE_DUPLICATES folders)
set(count_before -1)
list(LENGTH folders count)
while(NOT count EQUAL count_before)
    set(count_before ${count})
    set(report "")
    foreach(folder IN LISTS folders)
        set(remaining "")
        foreach(other IN LISTS folders)
            if(other IN_LIST uses_${folder})
                string(APPEND remaining " ${other}")
            endif()
        endforeach()
        if(remaining)
            string(APPEND report "\n  ${folder} uses${remaining}")
        else()
            list(REMOVE_ITEM folders ${folder})
        endif()
    endforeach()
    list(LENGTH folders count)
endwhile()
if(folders)
    message(SEND_ERROR "The folders of ${LAYER} include each other in a circle:${report}")
endif()
