# The Debian package of both programs, built by CPack from the install rules
# (scripts/package.sh). Name, version and the rest come from here; the dependencies on shared
# libraries from dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandolor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zandolor developers")
set(CPACK_PACKAGE_CONTACT "Zandolor developers <dev@zandolor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "roulette assistant for a single-zero table")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's faces for "MS Sans Serif" and "Arial"; without them it falls back to DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
# Qt's own German texts (file dialogs, buttons of message boxes), which the libraries do not
# bring along.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)

# The package's documentation: copyright and changelog (a native package: no Debian revision).
execute_process(COMMAND date --rfc-email --utc --date=${ZANDOLOR_RELEASE_DATE}
                OUTPUT_VARIABLE ZANDOLOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${ZANDOLOR_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
add_custom_target(zandolor_package_docs ALL DEPENDS ${changelog})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright ${changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zandolor)

include(CPack)
