# Builds the runtime asset folder: the repo's assets, the fonts from Debian's font
# packages cut to the characters the game shows, and the emoji pictures the game names,
# from the pinned npm package.
set(PZ_FONT_FILES
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
  /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)
set(PZ_EMOJI_DIR ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg)

foreach(f ${PZ_FONT_FILES})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "Font ${f} is missing: run tools/setup (it installs fonts-noto-core and fonts-noto-cjk)")
  endif()
endforeach()
if(NOT EXISTS ${PZ_EMOJI_DIR}/1f600.svg)
  message(FATAL_ERROR "Emoji pictures are missing in ${PZ_EMOJI_DIR}: run tools/setup (npm ci)")
endif()

file(GLOB_RECURSE pz_repo_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
# Pictures are named in scenes, code and tests; only those named are shipped.
file(GLOB_RECURSE pz_picture_users CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/game/* ${CMAKE_SOURCE_DIR}/app/* ${CMAKE_SOURCE_DIR}/platform/*
  ${CMAKE_SOURCE_DIR}/engine/* ${CMAKE_SOURCE_DIR}/tests/*)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${PZ_ASSETS}/.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PZ_ASSETS}/fonts ${PZ_ASSETS}/emoji
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${PZ_ASSETS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/collect-pictures --emoji ${PZ_EMOJI_DIR}
          --out ${PZ_ASSETS}/emoji --lenient ${CMAKE_SOURCE_DIR}/tests
          ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/app
          ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/engine
  COMMAND ${CMAKE_COMMAND} -E touch ${PZ_ASSETS}/.stamp
  DEPENDS ${pz_repo_assets} ${pz_picture_users} ${PZ_FONT_FILES} ${CMAKE_SOURCE_DIR}/package-lock.json
          ${CMAKE_SOURCE_DIR}/tools/collect-pictures
  COMMENT "Assembling assets")
# Fails the build when a text uses a character no cut face has. The web's cut is its own
# (see tools/cut-fonts --web).
if(EMSCRIPTEN)
  set(PZ_CUT_FONTS_WEB --web)
endif()
file(GLOB_RECURSE pz_scene_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
add_custom_command(
  OUTPUT ${PZ_ASSETS}/fonts/.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PZ_ASSETS}/fonts
  COMMAND ${CMAKE_SOURCE_DIR}/tools/cut-fonts --table ${CMAKE_SOURCE_DIR}/assets/lang/puzzlora.tsv
          --scenes ${CMAKE_SOURCE_DIR}/assets/scenes --out ${PZ_ASSETS}/fonts ${PZ_CUT_FONTS_WEB}
  COMMAND ${CMAKE_COMMAND} -E touch ${PZ_ASSETS}/fonts/.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/cut-fonts ${CMAKE_SOURCE_DIR}/assets/lang/puzzlora.tsv
          ${pz_scene_files} ${PZ_FONT_FILES}
  COMMENT "Cutting the fonts to the characters the game shows")
add_custom_target(assets ALL DEPENDS ${PZ_ASSETS}/.stamp ${PZ_ASSETS}/fonts/.stamp)
add_dependencies(puzzlora assets)
