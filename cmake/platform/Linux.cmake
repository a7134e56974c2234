# Installing, the desktop integration and the Debian package. Included from the top folder, once
# the program's targets are defined.
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${PROJECT_BINARY_DIR}/packaging)
