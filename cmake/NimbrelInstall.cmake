# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install build --prefix PREFIX` puts the programs in PREFIX/bin and everything they load from their
# ProgramPath in PREFIX/share/nimbrel, where ProgramPath finds it (../share/nimbrel from the executable). The
# desktop's files are installed by resources/desktop. The local feed server, the gallery, the screenshot and
# generator tools stay in the build tree.
install(TARGETS nimbrel nimbrel-cli RUNTIME DESTINATION bin)

# Every file and folder the build puts beside the programs for them to load. A new one is added here; the
# install test finds one that is missing.
set(NIMBREL_PROGRAM_FILES Services.rcc)
set(NIMBREL_PROGRAM_FOLDERS Sound help Images)
foreach(file ${NIMBREL_PROGRAM_FILES})
  install(FILES ${NIMBREL_BIN_DIR}/${file} DESTINATION share/nimbrel)
endforeach()
foreach(folder ${NIMBREL_PROGRAM_FOLDERS})
  install(DIRECTORY ${NIMBREL_BIN_DIR}/${folder} DESTINATION share/nimbrel)
endforeach()

# scripts/package: a Debian package of that layout under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nimbrel)
# All four numbers: CPack would keep three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Nimbrel developers")
set(CPACK_PACKAGE_CONTACT "Nimbrel support <support@nimbrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weather in the system tray: conditions, forecast, advisories and radar")
# Wrapped for Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Nimbrel keeps the weather for one place in the system tray: the temperature
is the tray icon, and the window shows the current conditions with gauges,
a forecast of up to seven days, the advisories in force and radar and
satellite pictures. New advisories are announced by a balloon, a sound and
a blinking tray icon. It reads the US National Weather Service, The Weather
Channel or AccuWeather.

nimbrel-cli runs the same weather services from the command line and prints
what they read as JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.nimbrel.org/)
# Qt, pugixml, libcanberra and the C++ runtime, from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs use without linking it: the desktop's event sounds, the browser and mail opener, the
# font the tray temperature is drawn in, the toolkit's Wayland support.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, xdg-utils, fonts-dejavu-core, qt6-wayland")
include(CPack)
