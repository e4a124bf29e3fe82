# The web build's libraries: built by tools/web/build-deps (once; later runs find its cache)
# and linked by path. Names such as -lSDL2_mixer would switch on emscripten's own ports,
# which try to download.
execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/tools/web/build-deps
  OUTPUT_VARIABLE PZ_WEB_DEPS
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE pz_deps_status)
if(NOT pz_deps_status EQUAL 0 OR NOT EXISTS "${PZ_WEB_DEPS}/.complete")
  message(FATAL_ERROR "tools/web/build-deps failed; the web build has no libraries")
endif()
message(STATUS "Web libraries: ${PZ_WEB_DEPS}")
set(pz_lib ${PZ_WEB_DEPS}/lib)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${PZ_WEB_DEPS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${pz_lib}/libSDL2_image.a ${pz_lib}/libSDL2_ttf.a ${pz_lib}/libfreetype.a ${pz_lib}/libSDL2_mixer.a
  ${pz_lib}/libSDL2.a)

add_library(box2d::box2d INTERFACE IMPORTED)
target_include_directories(box2d::box2d INTERFACE ${PZ_WEB_DEPS}/include)
target_link_libraries(box2d::box2d INTERFACE ${pz_lib}/libbox2d.a)

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE ${PZ_WEB_DEPS}/include)
target_link_libraries(SQLite::SQLite3 INTERFACE ${pz_lib}/libsqlite3.a)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${PZ_WEB_DEPS}/include)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${PZ_WEB_DEPS}/include)

# Emscripten's libc++ has the coroutine machinery only under std::experimental.
add_compile_options(-isystem ${CMAKE_SOURCE_DIR}/web/compat -Wno-deprecated-experimental-coroutine
  -fexceptions)
add_link_options(-fexceptions)
