# Installing Meridane as a desktop program: `make install` (cmake --install, DESTDIR and the
# prefix honoured) and the Debian package (`make package`, CPack).
#
#   bin/mero                         launcher: starts the program in its folder
#   bin/Tiebind                      link to the utility in the program folder
#   share/meridane/                  the program folder: the files the build ships in
#                                    build/game (mero, Tiebind, the utility library, packs,
#                                    texts, fonts, config.ini), read-only
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1, share/doc/meridane
include(GNUInstallDirs)

set(MERO_APP_ID it.velmoran.meridane)
set(MERO_HOMEPAGE "https://meridane.example.org" CACHE STRING
  "The program's web page, named in the package and the metadata (screenshots under /screenshots)")
set(MERO_INSTALL_FOLDER ${CMAKE_INSTALL_DATADIR}/meridane)
set(MERO_PACKAGING_SOURCE ${CMAKE_CURRENT_LIST_DIR})
set(MERO_PACKAGING_BUILD ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${MERO_PACKAGING_BUILD})

# The program folder holds exactly what mero_ship registered, so content added there later is
# installed without a change here. Programs and libraries go through install(TARGETS), which
# strips them for the package.
get_property(MERO_SHIPPED_ENTRIES GLOBAL PROPERTY MERO_SHIPPED_FILES)
foreach(entry IN LISTS MERO_SHIPPED_ENTRIES)
  if(entry MATCHES "^\\$<TARGET_FILE_NAME:([^>]+)>$")
    install(TARGETS ${CMAKE_MATCH_1}
      RUNTIME DESTINATION ${MERO_INSTALL_FOLDER}
      LIBRARY DESTINATION ${MERO_INSTALL_FOLDER})
  else()
    get_filename_component(sub ${entry} DIRECTORY)
    install(FILES ${MERO_GAME_DIR}/${entry} DESTINATION ${MERO_INSTALL_FOLDER}/${sub})
  endif()
endforeach()

# The launcher finds the program folder relative to itself, so a tree installed under any
# prefix or DESTDIR runs as it is.
file(RELATIVE_PATH MERO_BIN_TO_FOLDER /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${MERO_INSTALL_FOLDER})
configure_file(${MERO_PACKAGING_SOURCE}/mero.in ${MERO_PACKAGING_BUILD}/mero @ONLY)
install(PROGRAMS ${MERO_PACKAGING_BUILD}/mero DESTINATION ${CMAKE_INSTALL_BINDIR})
# Tiebind reads LUMETRAX.INI beside its own file (links resolved), so bin/ holds a link.
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Tiebind\")
  message(STATUS \"Installing: \${link}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"${MERO_BIN_TO_FOLDER}/Tiebind\" \"\${link}\" SYMBOLIC)")

# The menu entry and the metadata of software centres.
configure_file(${MERO_PACKAGING_SOURCE}/meridane.desktop.in
  ${MERO_PACKAGING_BUILD}/${MERO_APP_ID}.desktop @ONLY)
configure_file(${MERO_PACKAGING_SOURCE}/meridane.metainfo.xml.in
  ${MERO_PACKAGING_BUILD}/${MERO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${MERO_PACKAGING_BUILD}/${MERO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MERO_PACKAGING_BUILD}/${MERO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the window icon's drawing, as PNG at the menu's sizes and as it stands.
set(MERO_ICON_SOURCE ${CMAKE_SOURCE_DIR}/content/pictures/icon.svg)
set(MERO_DESKTOP_OUTPUTS)
foreach(size 48 64 128)
  set(png ${MERO_PACKAGING_BUILD}/icons/${size}/${MERO_APP_ID}.png)
  file(MAKE_DIRECTORY ${MERO_PACKAGING_BUILD}/icons/${size})
  add_custom_command(OUTPUT ${png}
    COMMAND svg2bmp --size ${size}x${size} --png ${MERO_ICON_SOURCE} ${png}
    DEPENDS svg2bmp ${MERO_ICON_SOURCE}
    COMMENT "Making the ${size} px menu icon" VERBATIM)
  list(APPEND MERO_DESKTOP_OUTPUTS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${MERO_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${MERO_APP_ID}.svg)

# Manual pages, compressed as Debian keeps them (no time stamp: the same page, the same bytes).
foreach(page mero.1 Tiebind.1)
  set(gz ${MERO_PACKAGING_BUILD}/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${MERO_PACKAGING_SOURCE}/man/${page} ${gz}
    DEPENDS ${MERO_PACKAGING_SOURCE}/man/${page}
    COMMENT "Compressing the manual page ${page}" VERBATIM)
  list(APPEND MERO_DESKTOP_OUTPUTS ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${MERO_DESKTOP_OUTPUTS})

# The licence of the code and the licences and sources of every font, picture, voice and text.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/content/LICENSES.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `make package` (or `cpack -G DEB` in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME meridane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Meridane developers <meridane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geometry games for primary school children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "geometry games for primary school children
 Meridane is a geometry program for the children of the five classes of
 primary school, with an Italian interface: sorting figures, a lesson at the
 blackboard, puzzles, perimeter and area. It can be driven by mouse, keyboard,
 joystick or one or two switches with automatic scanning. Teachers get a
 profile for each child, a log of each game and a text report.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MERO_HOMEPAGE})
# SDL 1.2 must be the compatibility library on SDL2 (its shim takes the place of the classic
# library the mixer and TTF packages ask for). The utility library runs the print client
# and a clipboard tool when they are there: recommended, not required.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl1.2-compat-shim, libsdl-mixer1.2, libsdl-ttf2.0-0, libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xclip | xsel | wl-clipboard")
include(CPack)
