# Assets are drawn and synthesised at build time by gridiron-assetgen, a host
# program; nothing it makes is committed. The web build reuses a host build of
# it (GRIDIRON_HOST_ASSETGEN) because it cannot run wasm at build time.
set(GRIDIRON_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(GRIDIRON_ASSET_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS assets/*.cpp assets/*.h)
if(NOT EXISTS ${GRIDIRON_ASSET_FONT})
  message(FATAL_ERROR "DejaVu Sans not found. Install it with: apt-get install fonts-dejavu-core")
endif()

# The generators as a library: the asset program runs them at build time and
# the browser build makes every picture and clip with them on first use.
file(GLOB ART_SOURCES CONFIGURE_DEPENDS assets/*.cpp)
list(REMOVE_ITEM ART_SOURCES ${CMAKE_SOURCE_DIR}/assets/assetgen.cpp)
add_library(gridiron_art STATIC ${ART_SOURCES})
target_include_directories(gridiron_art PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(gridiron_art PUBLIC gridiron_stb)
if(EMSCRIPTEN)
  # In the browser the generators run once, on first use: built for size.
  target_compile_options(gridiron_art PRIVATE -Os)
else()
  target_compile_options(gridiron_art PRIVATE -O2)
endif()

if(EMSCRIPTEN)
  set(GRIDIRON_HOST_ASSETGEN "" CACHE FILEPATH "A native gridiron-assetgen to run for the web build")
  if(NOT GRIDIRON_HOST_ASSETGEN)
    message(FATAL_ERROR "The web build needs GRIDIRON_HOST_ASSETGEN (./play --web sets it)")
  endif()
  set(ASSETGEN_COMMAND ${GRIDIRON_HOST_ASSETGEN})
else()
  add_executable(gridiron-assetgen assets/assetgen.cpp)
  find_package(Threads REQUIRED)
  target_link_libraries(gridiron-assetgen PRIVATE gridiron_art Threads::Threads)
  # The generator runs in every build: keep it optimised even in Debug.
  target_compile_options(gridiron-assetgen PRIVATE -O2)
  set(ASSETGEN_COMMAND $<TARGET_FILE:gridiron-assetgen>)
  set(ASSETGEN_DEPENDS gridiron-assetgen)
endif()

# The browser build downloads no picture or clip (it makes them) and only the
# fonts, cut to the characters the game draws (Basic Latin, Latin-1
# Supplement, Latin Extended-A) by fontTools' subsetter; the renderer ignores
# hinting.
set(ASSETGEN_OPTIONS)
set(FONT_SUBSET_COMMANDS)
if(EMSCRIPTEN)
  set(ASSETGEN_OPTIONS --leave-out-first-use-art)
  # Debian's interpreter, where python3-fonttools installs its module.
  find_program(GRIDIRON_FONTTOOLS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  execute_process(COMMAND ${GRIDIRON_FONTTOOLS_PYTHON} -c "import fontTools.subset"
                  RESULT_VARIABLE FONTTOOLS_MISSING OUTPUT_QUIET ERROR_QUIET)
  if(NOT GRIDIRON_FONTTOOLS_PYTHON OR FONTTOOLS_MISSING)
    message(FATAL_ERROR "fontTools not found. Install it with: apt-get install python3-fonttools")
  endif()
  foreach(face DejaVuSans DejaVuSans-Bold)
    list(APPEND FONT_SUBSET_COMMANDS
      COMMAND ${GRIDIRON_FONTTOOLS_PYTHON} -m fontTools.subset ${GRIDIRON_ASSET_DIR}/Fonts/${face}.ttf
              --unicodes=U+0020-007E,U+00A0-017F --no-hinting --layout-features=kern
              --output-file=${GRIDIRON_ASSET_DIR}/Fonts/${face}.subset.ttf
      COMMAND ${CMAKE_COMMAND} -E rename ${GRIDIRON_ASSET_DIR}/Fonts/${face}.subset.ttf
              ${GRIDIRON_ASSET_DIR}/Fonts/${face}.ttf)
  endforeach()
endif()

# The folder is wiped first so a renamed asset never lingers under its old path.
set(ASSET_STAMP ${GRIDIRON_ASSET_DIR}/.stamp)
add_custom_command(
  OUTPUT ${ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRIDIRON_ASSET_DIR}
  COMMAND ${ASSETGEN_COMMAND} ${GRIDIRON_ASSET_DIR} ${GRIDIRON_ASSET_FONT} ${ASSETGEN_OPTIONS}
  ${FONT_SUBSET_COMMANDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_STAMP}
  DEPENDS ${ASSETGEN_DEPENDS} ${ASSETGEN_SOURCES}
  COMMENT "Generating textures, sprites, fonts and sounds")
add_custom_target(gridiron_assets ALL DEPENDS ${ASSET_STAMP})
