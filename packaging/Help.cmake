# The manual ("Hilfe", F1): the German HTML pages of docs/hilfe with the pictures of docs/ they
# show, copied beside the program in the build tree (app/${ZANDOLOR_HELP_DIR}) and installed to
# ${ZANDOLOR_HELP_INSTALL_DIR}, where the program finds them relative to its own folder.
file(GLOB ZANDOLOR_HELP_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/hilfe/*.html)
set(ZANDOLOR_HELP_PICTURES)
foreach(page ${ZANDOLOR_HELP_PAGES})
  file(STRINGS ${page} pictures REGEX "src=\"[a-z0-9-]+\\.png\"")
  foreach(line ${pictures})
    string(REGEX MATCHALL "[a-z0-9-]+\\.png" names "${line}")
    foreach(name ${names})
      list(APPEND ZANDOLOR_HELP_PICTURES ${PROJECT_SOURCE_DIR}/docs/${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES ZANDOLOR_HELP_PICTURES)
set(help_build_dir ${PROJECT_BINARY_DIR}/app/${ZANDOLOR_HELP_DIR})
set(help_copies)
foreach(file ${ZANDOLOR_HELP_PAGES} ${ZANDOLOR_HELP_PICTURES})
  get_filename_component(name ${file} NAME)
  add_custom_command(
    OUTPUT ${help_build_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${help_build_dir}/${name}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND help_copies ${help_build_dir}/${name})
endforeach()
add_custom_target(zandolor_help ALL DEPENDS ${help_copies})
add_dependencies(zandolor zandolor_help)
install(FILES ${ZANDOLOR_HELP_PAGES} ${ZANDOLOR_HELP_PICTURES}
        DESTINATION ${ZANDOLOR_HELP_INSTALL_DIR})
