# Runs CHECK on small source trees, made in SCRATCH, that each break one rule or none.
cmake_minimum_required(VERSION 3.25)

# The arguments after the expected complaint are pairs: a file, and what it includes.
function(expect layer complaint)
    file(REMOVE_RECURSE ${SCRATCH})
    while(ARGN)
        list(POP_FRONT ARGN file header)
        file(WRITE ${SCRATCH}/${file} "#include ${header}\n")
    endwhile()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${SCRATCH} -DLAYER=${layer} -P ${CHECK}
        RESULT_VARIABLE has_failed ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(complaint STREQUAL "" AND has_failed)
        message(SEND_ERROR "A sound tree was refused: ${output}")
    elseif(NOT complaint STREQUAL "" AND NOT (has_failed AND output MATCHES "${complaint}"))
        message(SEND_ERROR "Expected a failure with \"${complaint}\", got: ${output}")
    endif()
endfunction()

expect(venmora "" venmora/a/A.h [["engine/base/Log.h"]] venmora/b/B.h [["venmora/a/A.h"]] venmora/b/C.h <glm/glm.hpp>)
expect(engine "" engine/platform/A.cpp <curl/curl.h>)
expect(engine "a layer above" engine/base/A.h [["venmora/ecs/Entity.h"]])
expect(venmora "a layer above" venmora/ecs/A.cpp <borvale/data/B.h>)
expect(venmora "a path from src" venmora/ecs/A.cpp [["venmora/../borvale/data/B.h"]])
expect(borvale "in a circle" borvale/a/A.h [["borvale/b/B.h"]] borvale/b/B.h [["borvale/a/A.h"]])
expect(engine "belongs in engine/physics" engine/nav/A.cpp <btBulletDynamicsCommon.h>)
expect(borvale "belongs in engine/reflect" borvale/reflect/A.cpp <nlohmann/json.hpp>)
