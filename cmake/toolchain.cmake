# Compiler settings and libraries, gathered in the interface target `settings`.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_PCH_INSTANTIATE_TEMPLATES ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer SDL2_image epoxy freetype2 harfbuzz icu-uc icu-i18n fmt sqlite3 libcurl cpp-httplib zlib libcrypto
    libpcre2-8)
pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)
# Navigation meshes: built by Recast, searched by Detour. The package ships no CMake or pkg-config files.
find_library(recast_library Recast REQUIRED)
find_library(detour_library Detour REQUIRED)
find_path(recast_include recastnavigation/Recast.h REQUIRED)

add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(settings INTERFACE _GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_compile_options(settings INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-deprecated-declarations # std::stable_sort of libstdc++ 12 trips over its own deprecated buffer
    -fwrapv -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
# The program is position independent, and so needs some 180,000 relocations of its own pointers at each start. Packed,
# their table takes 40 KB of the file instead of 4.5 MB, which the loader would otherwise read into memory and keep there.
target_link_options(settings INTERFACE -fuse-ld=lld-19 -Wl,--as-needed -Wl,-z,pack-relative-relocs)
target_include_directories(settings SYSTEM INTERFACE ${recast_include})
target_link_libraries(settings INTERFACE PkgConfig::libraries PkgConfig::svg ${recast_library} ${detour_library} Threads::Threads)
