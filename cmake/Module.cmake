# Everything below the control is one library, which the tests link too. It is not split by folder, because the
# operations of TShape and TDrawDocument are defined in whichever folder owns their subject.
find_sources(sources src/platform src/imaging src/model src/render src/document src/dialogs)
add_library(core STATIC ${sources})
set_target_properties(core PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(core PUBLIC src resources)
target_link_libraries(core PUBLIC PNG::PNG)
compile_by_folder(core)
target_precompile_headers(core PRIVATE ${COMMON_HEADERS})

find_sources(sources src/control)
if(sources)
    file(GLOB exports CONFIGURE_DEPENDS src/control/Module.def)
    add_library(module MODULE ${sources} ${exports})
    set_target_properties(module PROPERTIES PREFIX "" OUTPUT_NAME "ORVEK DRAW" SUFFIX ".OCX")
    target_link_libraries(module PRIVATE core resources)
    compile_by_folder(module)
    target_precompile_headers(module REUSE_FROM core)
    # The exports are __stdcall, but are looked up by their plain names.
    target_link_options(module PRIVATE LINKER:--enable-stdcall-fixup,--kill-at)
    if(NOT ORVEK_CHECKED)
        target_link_options(module PRIVATE LINKER:--strip-debug,--gc-sections)
    endif()
    add_custom_command(TARGET module POST_BUILD
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-imports" "${CMAKE_OBJDUMP}" "$<TARGET_FILE:module>"
        VERBATIM)
else()
    add_custom_target(module)
endif()
