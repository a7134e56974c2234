# The one file handed on, tendrelia.exe, with its icon and version information. Included from
# the top folder, once the program's targets are defined.

# The version information takes its numbers from project(VERSION).
configure_file(${PROJECT_SOURCE_DIR}/assets/windows/tendrelia.rc.in ${PROJECT_BINARY_DIR}/tendrelia.rc @ONLY)
target_sources(tendrelia PRIVATE ${PROJECT_BINARY_DIR}/tendrelia.rc)
# tendrelia.rc names its icon relative to the assets folder.
target_include_directories(tendrelia PRIVATE ${PROJECT_SOURCE_DIR}/assets)
if(MINGW)
    # With a static Qt, one file to pass around: the C and C++ runtimes linked in too (no
    # libgcc_s, libstdc++ or libwinpthread DLL beside it). A Qt kit's DLLs bring their own.
    get_target_property(qt_core_type Qt6::Core TYPE)
    if(qt_core_type STREQUAL "STATIC_LIBRARY")
        target_link_options(tendrelia PRIVATE -static)
    endif()
    target_link_options(tendrelia PRIVATE $<$<CONFIG:Release>:-s>)
endif()
