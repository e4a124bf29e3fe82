# The web build: puzzlora.js + .wasm + .data (the assembled asset folder) and our own page,
# manifest and service worker, all in ${CMAKE_BINARY_DIR}/site, ready to serve as static files.
set(PZ_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB pz_web_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/src/*.cpp)
add_executable(puzzlora ${pz_web_srcs} ${CMAKE_SOURCE_DIR}/app/phone_input.cpp)
target_compile_options(puzzlora PRIVATE ${PZ_WARNINGS})
target_link_libraries(puzzlora PRIVATE pz_game pz_platform pz_engine)
set(pz_js_library ${CMAKE_SOURCE_DIR}/web/js/library.js)
set(pz_pre_js ${CMAKE_SOURCE_DIR}/web/js/pre.js)
target_link_options(puzzlora PRIVATE
  -Oz -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall','HEAPF32']
  --js-library ${pz_js_library} --pre-js ${pz_pre_js}
  --preload-file ${PZ_ASSETS}@/assets --exclude-file ${PZ_ASSETS}/.stamp)
set_target_properties(puzzlora PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${PZ_SITE}
  LINK_DEPENDS "${pz_js_library};${pz_pre_js};${PZ_ASSETS}/.stamp"
  # Debian's emscripten finds acorn among Debian's node modules only when told.
  RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The page, manifest and service worker; the page carries its texts from the language table
# and the worker the list of files to keep for offline play.
file(GLOB pz_shell CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell/*)
add_custom_command(
  OUTPUT ${PZ_SITE}/.shell
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${CMAKE_SOURCE_DIR} ${PZ_SITE}
  COMMAND ${CMAKE_COMMAND} -E touch ${PZ_SITE}/.shell
  DEPENDS ${pz_shell} ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${CMAKE_SOURCE_DIR}/assets/lang/puzzlora.tsv
    puzzlora
  COMMENT "Writing the web page and its service worker")
add_custom_target(site ALL DEPENDS ${PZ_SITE}/.shell)
