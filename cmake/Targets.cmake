# The two kinds of target that the project is made of.

# Every source file below `folder`, into `out`.
function(spirefold_sources out folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A library `spire::<folder>` of everything below `folder` but its main.cpp. USES are passed on to its users; HIDES
# are not. Components and windows register themselves by name, so users link every object, not an archive.
function(spirefold_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
    spirefold_sources(sources ${folder})
    add_library(spire_${folder} INTERFACE)
    add_library(spire::${folder} ALIAS spire_${folder})
    target_include_directories(spire_${folder} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(spire_${folder} INTERFACE ${arg_USES})
    if(sources)
        add_library(${folder}_objects OBJECT ${sources})
        target_include_directories(${folder}_objects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${folder}_objects PRIVATE ${arg_USES} ${arg_HIDES})
        target_link_libraries(spire_${folder} INTERFACE ${folder}_objects $<TARGET_OBJECTS:${folder}_objects>)
    endif()
endfunction()

# A program made of `folder`/main.cpp and the library of that folder.
function(spirefold_program name folder)
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE spire::${folder} ${ARGN})
endfunction()
