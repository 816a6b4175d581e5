# Third-party libraries, all from the system (see packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Finds libraries as the target lib::<name>. Their definitions are left out, since any that differ between targets
# would keep those from sharing the precompiled header.
function(find_libraries name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_libraries(sdl sdl2 SDL2_mixer)
find_libraries(pictures libpng libwebp)
find_libraries(gles glesv2)
find_libraries(zlib zlib)
find_libraries(text freetype2 raqm harfbuzz libunibreak)
find_libraries(pugixml pugixml)
find_libraries(curl libcurl)
find_libraries(gtest gtest gmock)
