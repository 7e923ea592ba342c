# Language, warnings and code generation for everything that is built here.

option(ORVEK_CHECKED "Trap undefined behaviour and check the standard library's preconditions" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(options -Wall -Wextra -Wshadow -Werror -pipe)
# Zeroing the rest of a Win32 structure is an idiom, and GCC 12 sees overlaps in std::string where there are none.
list(APPEND options -Wno-missing-field-initializers -Wno-restrict)
# Sources that are compiled together count as headers, where file-local types would be a mistake.
list(APPEND options -Wno-subobject-linkage)
# Unoptimised templates can need more sections than a plain object file holds.
list(APPEND options -Wa,-mbig-obj)
if(ORVEK_CHECKED)
    # Line tables are all that a crash report needs.
    list(APPEND options -O0 -g1 -D_GLIBCXX_ASSERTIONS
        -fsanitize=undefined,float-cast-overflow -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
else()
    list(APPEND options -O2 -DNDEBUG)
endif()
if(ORVEK_TARGET STREQUAL x86)
    # The x87's excess precision would round coordinates differently from the 64-bit build. Hosts align the stack to
    # four bytes only.
    list(APPEND options -msse2 -mfpmath=sse -mstackrealign)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")

add_link_options(-static)

# Thin archives name their objects in place of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Paths relative to the checkout let all checkouts of a user share their compiled objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${CCACHE}")
endif()

# Parsing these takes longer than compiling most of our files.
set(COMMON_HEADERS <platform/Win32.h> <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span>
    <string> <variant> <vector>)

# find_sources(VARIABLE FOLDER...): every C++ source below the folders.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# compile_by_folder(TARGET): each folder's sources become one translation unit, which builds several times faster.
# File-local names must therefore be unique within a folder.
function(compile_by_folder target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME group)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
