# ./run package: a Debian package of the installed game, built with CPack. Its Depends come from
# the program's shared libraries (dpkg-shlibdeps) plus the fonts the window asks for by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Dunvik team <dunvik@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "racing game for one or two players at one keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Twelve cars race along one straight sand track, shown in two views one
above the other: the top view follows player 1's car, the bottom view player
2's. The computer drives player 2's car until someone takes it over. The ten
best times are kept with a name each, and a silent demo race runs when nobody
plays. Keyboard and game pads.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-comic-neue")
# SDL is opened at run time, only when a joystick is plugged in, so the scan above cannot see it;
# Qt's Wayland platform plugin lets the game run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, qt6-wayland")
include(CPack)
