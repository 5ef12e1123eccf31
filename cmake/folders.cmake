# Sources are globbed, so adding a file or a folder edits no list.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(pch PRIVATE settings)
target_precompile_headers(pch PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)

# Compiles everything below `folder` but its main.cpp, and appends the library to the list named `list`.
function(add_folder folder list)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name ${folder})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE settings)
    target_precompile_headers(${name} REUSE_FROM pch)
    set(${list} ${${list}} ${name} PARENT_SCOPE)
endfunction()

# Links the main.cpp of `folder` with the given libraries.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE settings ${ARGN})
    endif()
endfunction()
