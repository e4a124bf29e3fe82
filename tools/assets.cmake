# Builds the runtime asset folder: the repo's assets, the fonts from Debian's font
# packages, and the emoji pictures the game names, from the pinned npm package.
set(PZ_FONT_FILES
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)
set(PZ_EMOJI_DIR ${CMAKE_SOURCE_DIR}/node_modules/@twemoji/svg)

foreach(f ${PZ_FONT_FILES})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "Font ${f} is missing: run tools/setup (it installs fonts-noto-core and fonts-droid-fallback)")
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
  COMMAND ${CMAKE_COMMAND} -E copy ${PZ_FONT_FILES} ${PZ_ASSETS}/fonts/
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/collect-pictures --emoji ${PZ_EMOJI_DIR}
          --out ${PZ_ASSETS}/emoji --lenient ${CMAKE_SOURCE_DIR}/tests
          ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/game ${CMAKE_SOURCE_DIR}/app
          ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/engine
  COMMAND ${CMAKE_COMMAND} -E touch ${PZ_ASSETS}/.stamp
  DEPENDS ${pz_repo_assets} ${pz_picture_users} ${PZ_FONT_FILES} ${CMAKE_SOURCE_DIR}/package-lock.json
          ${CMAKE_SOURCE_DIR}/tools/collect-pictures
  COMMENT "Assembling assets")
add_custom_target(assets ALL DEPENDS ${PZ_ASSETS}/.stamp)
add_dependencies(puzzlora assets)
