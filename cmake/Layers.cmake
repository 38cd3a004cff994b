# A layer is a library made of everything in its folder under src/. It builds only once its includes have been checked.
function(add_layer name target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
    set(stamp ${PROJECT_BINARY_DIR}/${name}.checked)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -DLAYER=${name} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${name}")
    add_library(${target} STATIC ${files} ${stamp})
    precompile_common_headers(${target})
endfunction()
