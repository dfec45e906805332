# Writes the AppStream metainfo from its template: the version, and the screenshots only where
# the web address they are served from is set; without one the metainfo names no screenshot.
# Included by Paket.cmake (VORLAGE, ZIEL, PROJECT_VERSION, MAHJONG_WEBADRESSE set); the package
# tests run it alone:
#   cmake -DVORLAGE=<.xml.in> -DZIEL=<.xml> -DVERSION=<x.y> -DWEBADRESSE=<url> -P Metainfo.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  set(PROJECT_VERSION "${VERSION}")
  set(MAHJONG_WEBADRESSE "${WEBADRESSE}")
endif()
file(READ "${VORLAGE}" inhalt)
if(MAHJONG_WEBADRESSE STREQUAL "")
  string(REGEX REPLACE "\n[ ]*<screenshots>.*</screenshots>" "" inhalt "${inhalt}")
endif()
string(CONFIGURE "${inhalt}" inhalt @ONLY)
# Written only when it changed, so that a new configure run does not rebuild the package.
set(alt "")
if(EXISTS "${ZIEL}")
  file(READ "${ZIEL}" alt)
endif()
if(NOT alt STREQUAL inhalt)
  file(WRITE "${ZIEL}" "${inhalt}")
endif()
