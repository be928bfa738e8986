# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install`
# installs (the libraries, their headers, the CMake and pkg-config files, the data
# and translations, the demo, the Designer plugin and the reference) into one .deb
# for /usr. Debian's own layout applies: the libraries in the multiarch folder
# (cmake/KelPackage.cmake), the plugin in Qt's plugin folder.
set(KEL_PACKAGE_MAINTAINER
    "KelQal Editors maintainers <maintainers@users.noreply.c-seed-fe5923db.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kel-editors)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Typed data-entry editor widgets for Qt 6 and their property inspector")
set(CPACK_PACKAGE_DESCRIPTION
"Editors for integers, floating-point numbers, money, dates, times, fractions and
complex numbers, spin editors and lists, each with its own typing rules and
bounds, a shared look-and-behaviour controller saved to INI files, and a
property inspector that edits with them. The package holds the libraries, their
headers with CMake and pkg-config files, a Qt Designer plugin, the demonstration
program and the reference.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# Debian keeps debugging symbols out of its packages.
set(CPACK_STRIP_FILES ON)
# What the libraries, the plugin and the demo load comes from dpkg-shlibdeps; the
# headers and the package files name Qt's development files besides, and static
# libraries leave ICU to the program's link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-base-dev)
if(NOT BUILD_SHARED_LIBS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libicu-dev")
endif()

include(CPack)
