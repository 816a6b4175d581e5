# Fails when a file includes a header of a layer that it must not know.

function(forbid folder layers)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"(${layers})/")
        if(includes)
            message(SEND_ERROR "${file} must not have ${includes}")
        endif()
    endforeach()
endfunction()

forbid(engine "vantrel2d|game|host|tools|tests")
forbid(vantrel2d "game|host|tools|tests")
forbid(game "host|tools|tests")
forbid(host "tools|tests")
forbid(tools "tests")
forbid(tools/bake "game|host")
