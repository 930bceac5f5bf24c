# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
# GCC 12 reports overlaps and overruns that cannot happen inside the standard library's own strings and vectors.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                    -Wno-maybe-uninitialized)

set(SPIREFOLD_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(SPIREFOLD_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${SPIREFOLD_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SPIREFOLD_SANITIZE})
    # GCC warns that ThreadSanitizer does not see the fences in Asio, which also locks wherever they stand.
    add_compile_options(-Wno-tsan)
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")
endif()

# Coverage for libFuzzer, on every object: GCC's calls at each edge and at each comparison, which tests/fuzz counts.
option(SPIREFOLD_FUZZ "Build only the fuzz targets, with coverage for libFuzzer" OFF)
if(SPIREFOLD_FUZZ)
    set(SPIREFOLD_COVERAGE -fsanitize-coverage=trace-pc,trace-cmp)
    add_compile_options(${SPIREFOLD_COVERAGE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
