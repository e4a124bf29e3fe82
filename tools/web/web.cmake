# The web build: puzzlora.js + .wasm + .data (the assembled asset folder) and our own page,
# manifest and service worker, all in ${CMAKE_BINARY_DIR}/site, ready to serve as static files.
set(PZ_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB pz_web_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/*.cpp)
add_executable(puzzlora ${pz_web_srcs} ${CMAKE_SOURCE_DIR}/app/phone_input.cpp)
target_compile_options(puzzlora PRIVATE ${PZ_WARNINGS})
target_link_libraries(puzzlora PRIVATE pz_game pz_platform pz_engine)
# The Chinese and Japanese faces stay out of the first download: the page fetches a
# language's two when it is first shown (make-site puts them in site/fonts).
set(PZ_LATER_FONTS NotoSansSC-Regular.otf NotoSansSC-Bold.otf NotoSansJP-Regular.otf NotoSansJP-Bold.otf)
# Scenes for level writers and play scripts, which no player's path leads to, stay out too.
set(pz_web_unused_scenes components_demo example lang_demo protocol svc_demo svc_example)
set(pz_later_excluded)
foreach(f ${PZ_LATER_FONTS})
  list(APPEND pz_later_excluded "SHELL:--exclude-file ${PZ_ASSETS}/fonts/${f}")
endforeach()
foreach(f ${pz_web_unused_scenes})
  list(APPEND pz_later_excluded "SHELL:--exclude-file ${PZ_ASSETS}/scenes/${f}.json")
endforeach()
set(pz_js_library ${CMAKE_SOURCE_DIR}/web/js/library.js)
set(pz_pre_js ${CMAKE_SOURCE_DIR}/web/js/pre.js)
target_link_options(puzzlora PRIVATE
  -Oz -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall','HEAPF32']
  --js-library ${pz_js_library} --pre-js ${pz_pre_js}
  --preload-file ${PZ_ASSETS}@/assets --exclude-file ${PZ_ASSETS}/.stamp ${pz_later_excluded})
set_target_properties(puzzlora PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${PZ_SITE}
  LINK_DEPENDS "${pz_js_library};${pz_pre_js};${PZ_ASSETS}/.stamp;${PZ_ASSETS}/fonts/.stamp"
  # Debian's emscripten finds acorn among Debian's node modules only when told.
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The page, manifest and service worker; the page carries its texts from the language table
# and the worker the list of files to keep for offline play.
file(GLOB pz_shell CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell/*)
add_custom_command(
  OUTPUT ${PZ_SITE}/.shell
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${CMAKE_SOURCE_DIR} ${PZ_SITE}
          ${PZ_ASSETS}/fonts ${PZ_LATER_FONTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${PZ_SITE}/.shell
  DEPENDS ${pz_shell} ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${CMAKE_SOURCE_DIR}/assets/lang/puzzlora.tsv
    puzzlora ${PZ_ASSETS}/fonts/.stamp
  COMMENT "Writing the web page and its service worker")
add_custom_target(site ALL DEPENDS ${PZ_SITE}/.shell)
