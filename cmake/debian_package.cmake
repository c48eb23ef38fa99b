# `cpack` in the build folder makes zalvon_VERSION_ARCH.deb, installing under /usr and
# depending on Debian's own Qt, zlib and shared-mime-info packages (whose triggers register
# the MIME type, the desktop entry and the icon).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zalvon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Channel and settings file editor for OpenBox 7X0 receivers")
set(CPACK_PACKAGE_CONTACT "Zalvon developers <zalvon@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6, libqt6gui6, libqt6core6, qt6-qpa-plugins, zlib1g, libpugixml1v5, shared-mime-info")
# Qt's own dialogs and buttons in Russian; the program runs without them, in English there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
