# The game's libraries, one per folder, built the same way for the desktop (CMakeLists.txt) and
# the browser (web/CMakeLists.txt). The shared platform folders declare a few services that
# differ between the two (text, the rarer BMP kinds, the list's place, memory hints); a build
# compiles them together with the engine sources it picks, into one library, so that no library
# ever calls up into another and the link line names each one once.
#
# QUELLE must name the source tree's root before this file is included.

# The .cpp files of the given folders, as one list.
function(mahjong_quellen ausgabe)
  set(liste)
  foreach(ordner ${ARGN})
    file(GLOB q CONFIGURE_DEPENDS ${QUELLE}/${ordner}/*.cpp)
    list(APPEND liste ${q})
  endforeach()
  set(${ausgabe} ${liste} PARENT_SCOPE)
endfunction()

# What each engine folder defines for the shared folders. The browser's folder also holds its
# backend, which is no engine and goes into the browser's backend library instead.
mahjong_quellen(MAHJONG_ENGINE_DESKTOP platform/desktop)
set(MAHJONG_ENGINE_WEB ${QUELLE}/platform/web/TextStb.cpp ${QUELLE}/platform/web/WeitereBMP.cpp
                       ${QUELLE}/platform/web/System.cpp)

# Creates platform_basis (services and pictures with the engine), platform_oberflaeche (the
# toolkit), the interface platform, assets (from the carried pictures' source) and the layers
# game, highscore, display and screens.
#   ENGINE        the engine sources
#   ENGINE_LIBS   what the engine links (the desktop's SDL_ttf and fontconfig)
#   GETRAGEN      the source of the carried pictures
function(mahjong_bibliotheken)
  cmake_parse_arguments(MB "" "GETRAGEN" "ENGINE;ENGINE_LIBS" ${ARGN})

  mahjong_quellen(basis platform/system platform/bild)
  add_library(platform_basis STATIC ${basis} ${MB_ENGINE})
  target_include_directories(platform_basis PUBLIC ${QUELLE})
  target_link_libraries(platform_basis PUBLIC ${MB_ENGINE_LIBS})

  mahjong_quellen(q platform/oberflaeche)
  add_library(platform_oberflaeche STATIC ${q})
  target_link_libraries(platform_oberflaeche PUBLIC platform_basis)

  # What the layers above build on: services, pictures and the toolkit.
  add_library(platform INTERFACE)
  target_link_libraries(platform INTERFACE platform_oberflaeche)

  # The carried pictures and the screen definitions (headers only).
  add_library(assets STATIC ${MB_GETRAGEN})
  target_include_directories(assets PUBLIC ${QUELLE})

  mahjong_quellen(q game)
  add_library(game STATIC ${q})
  target_link_libraries(game PUBLIC platform)

  mahjong_quellen(q highscore)
  add_library(highscore STATIC ${q})
  target_link_libraries(highscore PUBLIC platform)

  mahjong_quellen(q display)
  add_library(display STATIC ${q})
  target_link_libraries(display PUBLIC game platform assets)

  # The eight screens and the application object that creates and links them.
  mahjong_quellen(q screens)
  add_library(screens STATIC ${q})
  target_link_libraries(screens PUBLIC game display highscore platform assets)
endfunction()
