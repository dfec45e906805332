# Install rules and the Debian package (CPack DEB). Included from the top CMakeLists.txt.
# Layout as Debian lays out games: the program in lib/games/mahjong/, its data read-only in
# share/games/mahjong/ with a relative symlink to each file beside the program (it finds its
# data beside its own resolved path), a relative launcher symlink in games/, and the desktop
# entry, icons, AppStream metainfo, man page and documents under share/.

set(MAHJONG_PROGRAMMVERZEICHNIS "lib/games/mahjong" CACHE STRING
    "Directory of the program, relative to the prefix")
set(MAHJONG_DATENVERZEICHNIS "share/games/mahjong" CACHE STRING
    "Directory of the program's data files, relative to the prefix")
set(MAHJONG_STARTERVERZEICHNIS "games" CACHE STRING
    "Directory of the launcher symlink on PATH, relative to the prefix")
set(MAHJONG_ID "mahjong")  # desktop entry, icon, metainfo and WM_CLASS share it
# The program knows itself installed by this layout and then keeps no list in it
# (platform::Installiert).
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/desktop/System.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  MAHJONG_PROGRAMMVERZEICHNIS="${MAHJONG_PROGRAMMVERZEICHNIS}"
  MAHJONG_DATENVERZEICHNIS="${MAHJONG_DATENVERZEICHNIS}")

# `install` and CPack need only the game, not every target of the build tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(PAKET ${CMAKE_BINARY_DIR}/paket)
file(MAKE_DIRECTORY ${PAKET})

# The maintainer: the packager's DEBFULLNAME and DEBEMAIL as Debian's tools take them, else the
# author of the source tree's newest commit.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(betreuer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%an\ <%ae>
                  OUTPUT_VARIABLE betreuer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT betreuer)
  set(betreuer "Mahjong maintainers <mahjong@localhost>")
endif()
set(MAHJONG_BETREUER "${betreuer}" CACHE STRING "Maintainer of the Debian package")
# Software centres fetch the screenshots of the metainfo from the web: where this source tree's
# files are served (docs/screenshots/ below it). A publisher sets it; without it the metainfo
# names no screenshot rather than an address nobody serves.
set(MAHJONG_WEBADRESSE "" CACHE STRING
    "Web address of the source tree, for the screenshots in the AppStream metainfo")
# Build trees configured before kept the placeholder this once stood at.
if(MAHJONG_WEBADRESSE STREQUAL "https://localhost/mahjong")
  set_property(CACHE MAHJONG_WEBADRESSE PROPERTY VALUE "")
endif()
set(VORLAGE ${CMAKE_SOURCE_DIR}/packaging/mahjong.metainfo.xml.in)
set(ZIEL ${PAKET}/${MAHJONG_ID}.metainfo.xml)
include(${CMAKE_SOURCE_DIR}/packaging/Metainfo.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VORLAGE}
             ${CMAKE_SOURCE_DIR}/packaging/Metainfo.cmake)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${PAKET}/changelog @ONLY)

# The game and, beside it where the game looks for it, the program of its error box.
install(TARGETS mahjong mahjong-fehlerbox RUNTIME DESTINATION ${MAHJONG_PROGRAMMVERZEICHNIS})
# Debian's hardening: the global offset table read-only from the start.
target_link_options(mahjong PRIVATE -Wl,-z,relro -Wl,-z,now)
target_link_options(mahjong-fehlerbox PRIVATE -Wl,-z,relro -Wl,-z,now)
# The data files the build drew beside the program; no HISCORE.LST, not even into a prefix
# the installer owns: an installed game keeps each player's list in their data directory.
install(DIRECTORY ${BIN}/ DESTINATION ${MAHJONG_DATENVERZEICHNIS}
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.BMP" PATTERN "*.wav" PATTERN "*.WAV"
                       PATTERN "level*.txt"
        PATTERN "symbole" EXCLUDE)
# Beside the program a relative symlink to each, made at install time from what was installed.
file(RELATIVE_PATH MAHJONG_DATENVERWEIS "/${MAHJONG_PROGRAMMVERZEICHNIS}"
     "/${MAHJONG_DATENVERZEICHNIS}")
install(CODE "
  set(wurzel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(GLOB daten RELATIVE \"\${wurzel}/${MAHJONG_DATENVERZEICHNIS}\"
       \"\${wurzel}/${MAHJONG_DATENVERZEICHNIS}/*\")
  foreach(d \${daten})
    message(STATUS \"Installing: \${wurzel}/${MAHJONG_PROGRAMMVERZEICHNIS}/\${d}\")
    file(CREATE_LINK \"${MAHJONG_DATENVERWEIS}/\${d}\"
         \"\${wurzel}/${MAHJONG_PROGRAMMVERZEICHNIS}/\${d}\" SYMBOLIC)
  endforeach()")

# The launcher: a relative symlink, so the tree can move with DESTDIR or a package.
file(RELATIVE_PATH MAHJONG_STARTERZIEL "/${MAHJONG_STARTERVERZEICHNIS}"
     "/${MAHJONG_PROGRAMMVERZEICHNIS}/mahjong")
file(CREATE_LINK ${MAHJONG_STARTERZIEL} ${PAKET}/mahjong SYMBOLIC)
install(FILES ${PAKET}/mahjong DESTINATION ${MAHJONG_STARTERVERZEICHNIS})

# Icons drawn by the art generator, as the hicolor theme lays them out.
install(DIRECTORY ${BIN}/symbole/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MAHJONG_ID}.desktop DESTINATION share/applications)
install(FILES ${PAKET}/${MAHJONG_ID}.metainfo.xml DESTINATION share/metainfo)

# Man page and changelog compressed as Debian wants them: best compression, no time stamp.
find_program(GZIP gzip REQUIRED)
foreach(paar "${CMAKE_SOURCE_DIR}/packaging/mahjong.6|mahjong.6.gz" "${PAKET}/changelog|changelog.gz")
  string(REPLACE "|" ";" paar "${paar}")
  list(GET paar 0 quelle)
  list(GET paar 1 ziel)
  add_custom_command(
    OUTPUT ${PAKET}/${ziel}
    COMMAND ${GZIP} -9nc ${quelle} > ${PAKET}/${ziel}
    DEPENDS ${quelle})
  list(APPEND PAKET_GEPACKT ${PAKET}/${ziel})
endforeach()
add_custom_target(paketdateien DEPENDS ${PAKET_GEPACKT})
add_dependencies(mahjong paketdateien)
install(FILES ${PAKET}/mahjong.6.gz DESTINATION share/man/man6)
install(FILES ${PAKET}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION share/doc/mahjong)

# --- The Debian package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mahjong)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The synopsis; the extended description follows it from its own file.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching solitaire game with a German user interface")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/beschreibung.txt)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAHJONG_BETREUER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the text engines (after the first
# frame), and the library through which the X11 presenter hands its shared memory to the
# server by descriptor (without it, a System V segment proven first).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0, libfontconfig1, libxcb-shm0")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

# --- Tests of the package (not in the sanitizer and fuzz builds, whose binaries are not
# what a player gets): the checkers, the command line, and the package unpacked and played.
if(MAHJONG_TESTS AND NOT MAHJONG_SANITIZE AND NOT MAHJONG_FUZZ)
  set(paketdir ${CMAKE_BINARY_DIR}/paket-test)
  add_test(NAME paket_desktop
           COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/${MAHJONG_ID}.desktop)
  add_test(NAME paket_metainfo
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/metainfo.sh ${PAKET}/${MAHJONG_ID}.metainfo.xml
                   "${MAHJONG_WEBADRESSE}")
  # The other case of the two, from the same template into a file of its own.
  if(MAHJONG_WEBADRESSE STREQUAL "")
    set(probe_adresse "https://example.org/mahjong")
  else()
    set(probe_adresse "")
  endif()
  add_test(NAME paket_metainfo_andere_adresse
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/metainfo.sh
                   ${CMAKE_BINARY_DIR}/paket-metainfo/${MAHJONG_ID}.metainfo.xml "${probe_adresse}"
                   ${VORLAGE} ${PROJECT_VERSION})
  # The copyright file as the machine-readable format, its licences checked against the fonts
  # the art generator asks for (python3-debian, which Debian's own python has).
  add_test(NAME paket_copyright
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/paket/copyright.py
                   ${CMAKE_SOURCE_DIR}/packaging/copyright $<TARGET_FILE:kunst>
                   ${CMAKE_SOURCE_DIR}/assets/levels)
  set_tests_properties(paket_copyright PROPERTIES TIMEOUT 120)
  # The browser build's page carries the licence of the fonts it ships, which are renamed.
  add_test(NAME paket_seite_lizenz
           COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/paket/seite_lizenz.py)
  add_test(NAME paket_aufruf COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/aufruf.sh ${BIN}/mahjong)
  add_test(NAME paket_bauen
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/bauen.sh ${CMAKE_BINARY_DIR} ${paketdir})
  set_tests_properties(paket_bauen PROPERTIES FIXTURES_SETUP paket TIMEOUT 300)
  add_test(NAME paket_lintian COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/lintian.sh ${paketdir})
  set_tests_properties(paket_lintian PROPERTIES FIXTURES_REQUIRED paket TIMEOUT 300)
  add_test(NAME paket_installiert
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/installiert.sh ${paketdir}
                   "${MAHJONG_WEBADRESSE}")
  set_tests_properties(paket_installiert PROPERTIES FIXTURES_REQUIRED paket TIMEOUT 120)
  add_test(NAME paket_spielen COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/spielen.sh ${paketdir})
  set_tests_properties(paket_spielen PROPERTIES FIXTURES_REQUIRED paket TIMEOUT 300 RUN_SERIAL TRUE
                       ENVIRONMENT MAHJONG_FORMULARE=${CMAKE_BINARY_DIR}/tools/formulare)
  # Root installs the package into a root of its own, plays it, and purges it.
  add_test(NAME paket_root COMMAND bash ${CMAKE_SOURCE_DIR}/tests/paket/root.sh ${paketdir})
  set_tests_properties(paket_root PROPERTIES FIXTURES_REQUIRED paket TIMEOUT 300 RUN_SERIAL TRUE
                       SKIP_RETURN_CODE 77
                       ENVIRONMENT MAHJONG_FORMULARE=${CMAKE_BINARY_DIR}/tools/formulare)
  set_tests_properties(paket_desktop paket_metainfo paket_metainfo_andere_adresse paket_copyright
                       paket_seite_lizenz paket_aufruf paket_bauen paket_lintian paket_installiert
                       paket_spielen paket_root PROPERTIES LABELS paket)
endif()
