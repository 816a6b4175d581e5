# The few kinds of target that the folders declare.

include(GoogleTest)

# Owns the precompiled standard headers that every other target reuses.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
set(standard_headers <algorithm> <array> <atomic> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
target_precompile_headers(precompiled PRIVATE ${standard_headers})

# The same with GoogleTest, for the tests.
add_library(precompiled_tests OBJECT ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
target_precompile_headers(precompiled_tests PRIVATE ${standard_headers} <gtest/gtest.h>)

# A static library, to which folders then add their sources.
function(add_layer target)
    add_library(${target} STATIC ${PROJECT_BINARY_DIR}/generated/Precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Adds the sources in and below the current folder to a target. A main.cpp belongs to its program instead.
function(add_folder_sources target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# A program made of the current folder's main.cpp and the given libraries.
function(add_program target)
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
