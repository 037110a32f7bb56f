# cmake --install: the program, its desktop menu entry, its icons, its AppStream metainfo, its
# manual page and its licence. The program goes where Debian puts games (PREFIX/games).
include(GNUInstallDirs)

set(DUNVIK_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, relative to the prefix")
set(dunvik_dist ${PROJECT_SOURCE_DIR}/dist)
set(dunvik_icon_sizes 16 32 48 64 128 256 512)

add_executable(dunvik-write-icon ${CMAKE_CURRENT_LIST_DIR}/write_icon.cpp)
target_link_libraries(dunvik-write-icon PRIVATE dunvik_pictures dunvik_ui_qt)

set(dunvik_icons)
foreach(size IN LISTS dunvik_icon_sizes)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${DUNVIK_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:dunvik-write-icon> ${size} ${icon}
        DEPENDS dunvik-write-icon
        COMMENT "Rendering the ${size}x${size} icon")
    list(APPEND dunvik_icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dunvik_icons ALL DEPENDS ${dunvik_icons})

# Manual pages and the changelog go compressed, as Debian's policy asks; -n keeps the output the
# same from one build to the next.
function(dunvik_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND gzip -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()
dunvik_gzip(${dunvik_dist}/dunvik.6 ${CMAKE_CURRENT_BINARY_DIR}/dunvik.6.gz)
dunvik_gzip(${dunvik_dist}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(dunvik_documents ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/dunvik.6.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

install(TARGETS dunvik RUNTIME DESTINATION ${DUNVIK_INSTALL_GAMESDIR})
install(FILES ${dunvik_dist}/${DUNVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dunvik_dist}/${DUNVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dunvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dunvik_dist}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dunvik)
