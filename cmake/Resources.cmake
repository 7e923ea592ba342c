# add_resources(TARGET SCRIPT [DEPENDENCY...]): a compiled resource script to link against. windres reports no
# dependencies, so the script depends on every file below its folder.
function(add_resources target script)
    cmake_path(GET script PARENT_PATH folder)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${folder}/*")
    add_library(${target} OBJECT "${script}")
    target_include_directories(${target} PRIVATE "${folder}" "${PROJECT_BINARY_DIR}")
    list(APPEND inputs ${ARGN})
    set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()

set(RESOURCE_DIR "${PROJECT_SOURCE_DIR}/resources")

file(GLOB interface_sources CONFIGURE_DEPENDS "${RESOURCE_DIR}/OrvekDraw.idl")
if(interface_sources)
    set(TYPE_LIBRARY "${PROJECT_BINARY_DIR}/OrvekDraw.tlb")
    file(GLOB_RECURSE interface_sources CONFIGURE_DEPENDS "${RESOURCE_DIR}/*.idl" "${RESOURCE_DIR}/*.h")
    # MinGW has no stdole2.tlb to import; Wine's serves both targets.
    add_custom_command(OUTPUT "${TYPE_LIBRARY}"
        COMMAND ${MINGW_TRIPLET}-widl -t -I "${RESOURCE_DIR}" -I "${PROJECT_SOURCE_DIR}/src"
                -DPOINTER_SIZE=${CMAKE_SIZEOF_VOID_P}
                -L /usr/lib/x86_64-linux-gnu/wine/x86_64-windows -o "${TYPE_LIBRARY}" "${RESOURCE_DIR}/OrvekDraw.idl"
        DEPENDS ${interface_sources}
        VERBATIM)
endif()

file(GLOB script CONFIGURE_DEPENDS "${RESOURCE_DIR}/OrvekDraw.rc")
if(script)
    add_resources(resources "${script}" ${TYPE_LIBRARY})
else()
    add_library(resources INTERFACE)
endif()
