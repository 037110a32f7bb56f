# cmake --install: the program, its desktop menu entry and its icon.
include(GNUInstallDirs)

add_executable(dunvik-write-icon ${CMAKE_CURRENT_LIST_DIR}/write_icon.cpp)
target_link_libraries(dunvik-write-icon PRIVATE dunvik_pictures dunvik_ui_qt)

set(dunvik_icon ${CMAKE_CURRENT_BINARY_DIR}/dunvik.png)
add_custom_command(OUTPUT ${dunvik_icon}
    COMMAND dunvik-write-icon ${dunvik_icon}
    DEPENDS dunvik-write-icon
    COMMENT "Rendering the window icon")
add_custom_target(dunvik_icon ALL DEPENDS ${dunvik_icon})

set(dunvik_desktop ${CMAKE_CURRENT_BINARY_DIR}/dunvik.desktop)
file(GENERATE OUTPUT ${dunvik_desktop} CONTENT "[Desktop Entry]
Type=Application
Name=Dunvik
Comment=Racing game for one or two players at one keyboard
Exec=dunvik
Icon=dunvik
Terminal=false
Categories=Game;ActionGame;
")

install(TARGETS dunvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dunvik_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dunvik_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
