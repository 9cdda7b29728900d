# The window backend (GLFW + OpenGL ES 3 / WebGL2 + OpenAL) and the game program.
file(GLOB GL_SOURCES CONFIGURE_DEPENDS platform/gl/*.cpp)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_library(gridiron_gl STATIC ${GL_SOURCES})
target_link_libraries(gridiron_gl PUBLIC gridiron_platform)
if(EMSCRIPTEN)
  # The download is mostly code. What runs once a screen or once a play (the
  # menus, the scene builders and their scripts, the play calling, the ads,
  # the stored state, the program's start) is built for size; the engine, the
  # renderer, the players and the match run every frame and are built at
  # -O2, nearly as fast as -O3 and much smaller.
  foreach(lib gridiron_frontend gridiron_scenes gridiron_playcalling gridiron_ads gridiron_state)
    target_compile_options(${lib} PRIVATE -Os)
  endforeach()
  foreach(lib gridiron_platform gridiron_gl gridiron_players gridiron_match)
    target_compile_options(${lib} PRIVATE -O2)
  endforeach()
  add_executable(gridiron ${APP_SOURCES})
  target_compile_options(gridiron PRIVATE -Os)
  target_link_libraries(gridiron PRIVATE gridiron_game gridiron_gl gridiron_art)
  set_target_properties(gridiron PROPERTIES SUFFIX ".js")
  # The link's optimiser runs over all of it: -O2 as for the hot code. The
  # page is the only host, so the script carries no loader for Node.js.
  target_link_options(gridiron PRIVATE -O2 -sENVIRONMENT=web
    -sUSE_GLFW=3 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -lopenal "--preload-file=${GRIDIRON_ASSET_DIR}@/assets"
    -sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString'] -sDYNAMIC_EXECUTION=0)
  add_dependencies(gridiron gridiron_assets)
  # Our own page (emscripten's HTML output needs tools Debian leaves out), the
  # app manifest and icons, and the service worker named after this build.
  set(WEB_PAGE_FILES index.html page.js page.css manifest.webmanifest)
  set(WEB_BIN ${CMAKE_BINARY_DIR}/bin)
  foreach(f ${WEB_PAGE_FILES})
    add_custom_command(TARGET gridiron POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/${f} ${WEB_BIN}/${f})
    set_property(TARGET gridiron APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/${f})
  endforeach()
  add_custom_command(TARGET gridiron POST_BUILD
    COMMAND ${ASSETGEN_COMMAND} --web-icons ${WEB_BIN}
    COMMAND ${CMAKE_COMMAND} -DBIN=${WEB_BIN} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js
            -P ${CMAKE_SOURCE_DIR}/cmake/ServiceWorker.cmake)
  set_property(TARGET gridiron APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/sw.js ${ASSET_STAMP})
else()
  target_link_libraries(gridiron_gl PUBLIC glfw ${OPENAL_LIBRARY} ${GLESV2_LIBRARY} ${EGL_LIBRARY})
  target_include_directories(gridiron_gl PRIVATE ${OPENAL_INCLUDE_DIR})
  add_executable(gridiron ${APP_SOURCES})
  target_link_libraries(gridiron PRIVATE gridiron_game gridiron_gl gridiron_art)
  add_dependencies(gridiron gridiron_assets)
  if(GRIDIRON_DEV)
    # Screenshots of a real down, driven by the bots.
    add_executable(gridiron-shots app/shots/shots_main.cpp)
    target_link_libraries(gridiron-shots PRIVATE gridiron_bots gridiron_gl)
    add_dependencies(gridiron-shots gridiron_assets)
    # Pictures of the team editor's windows and celebrations.
    add_executable(gridiron-editor-shots app/shots/editor_shots.cpp)
    target_link_libraries(gridiron-editor-shots PRIVATE gridiron_bots gridiron_gl)
    add_dependencies(gridiron-editor-shots gridiron_assets)
    # Pictures of the main menu: the focus on each control, a scene change.
    add_executable(gridiron-menu-shots app/shots/menu_shots.cpp)
    target_link_libraries(gridiron-menu-shots PRIVATE gridiron_bots gridiron_gl)
    add_dependencies(gridiron-menu-shots gridiron_assets)
  endif()
endif()
