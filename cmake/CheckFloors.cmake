# Fails when a file of src/ includes a floor above its own, or a third-party header outside the engine.
# cmake -DSOURCES=<the src folder> -P CheckFloors.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Floors.cmake)

set(allowed "")
foreach(floor IN LISTS SPIREFOLD_FLOORS)
    list(APPEND allowed ${floor})
    file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/${floor}/*.h ${SOURCES}/${floor}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include" ENCODING UTF-8)
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^\"/]*)([^\"]*)\"")
                set(first ${CMAKE_MATCH_1})
                if(NOT first IN_LIST allowed OR line MATCHES "\\.\\./")
                    message(SEND_ERROR "src/${file}: ${line} does not name its own floor or one below it")
                endif()
            elseif(NOT floor STREQUAL "engine" AND line MATCHES "<[^>]*[./][^>]*>")
                message(SEND_ERROR "src/${file}: ${line}: only the engine includes more than the standard library")
            endif()
        endforeach()
    endforeach()
endforeach()
