# The libraries that ./dev cross-builds into its cache, and those of Windows.

if(NOT DEFINED ENV{ORVEK_CACHE} AND NOT ORVEK_LIBRARIES)
    message(FATAL_ERROR "Run ./dev build once: it prepares the libraries and tells CMake where they are.")
endif()
set(ORVEK_LIBRARIES "$ENV{ORVEK_CACHE}/libraries-${ORVEK_TARGET}" CACHE PATH "Where libpng and GoogleTest are")
list(PREPEND CMAKE_FIND_ROOT_PATH "${ORVEK_LIBRARIES}")
list(APPEND CMAKE_PREFIX_PATH /)

set(ZLIB_USE_STATIC_LIBS ON)
find_package(PNG REQUIRED)
find_package(GTest CONFIG REQUIRED)

link_libraries(comctl32 comdlg32 gdi32 ole32 oleaut32 shell32 shlwapi uuid winspool)
