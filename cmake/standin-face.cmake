# Liberation Sans 2 made into a face of another name, cut down to the Western characters as its
# licence asks of a renamed copy: the web build carries one inside the program, the tests
# install one under the layouts' own face's name. Debian 12 keeps Liberation Sans 2 in a folder
# of its own, Debian 13 in that of the family.
find_path(TENDRELIA_LIBERATION_DIR LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype PATH_SUFFIXES liberation2 liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH DOC "Liberation Sans's folder")

# tendrelia_standin_face(<list variable> <folder> <file prefix> [family])
# Rules that make <folder>/<file prefix>-<style>.ttf for each of the four styles, named <family>
# inside (Tendrelia Sans by default); the variable gets the files.
function(tendrelia_standin_face files folder prefix)
    set(tool ${PROJECT_SOURCE_DIR}/packaging/web/standin-font.py)
    set(made)
    foreach(style Regular Bold Italic BoldItalic)
        set(face ${folder}/${prefix}-${style}.ttf)
        add_custom_command(OUTPUT ${face}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${tool} ${TENDRELIA_LIBERATION_DIR}/LiberationSans-${style}.ttf ${face} ${ARGN}
            DEPENDS ${tool}
            VERBATIM)
        list(APPEND made ${face})
    endforeach()
    set(${files} ${made} PARENT_SCOPE)
endfunction()
