# The browser build makes the game a static site in site/: index.html, its script, the wasm and
# the packed resources, for any web server.
if(NOT EMSCRIPTEN OR NOT TARGET rivavede3)
    return()
endif()
set_target_properties(rivavede3 PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site OUTPUT_NAME index SUFFIX .html)
# pkg-config names the libraries the SDL libraries were built on only for shared linking.
foreach(library png16 freetype z)
    find_library(RV_WEB_${library} ${library} REQUIRED)
    target_link_libraries(rivavede3 PRIVATE ${RV_WEB_${library}})
endforeach()
set(RV_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
# emcc's JavaScript helpers need Debian's acorn, which only Debian's own node finds by itself.
set_target_properties(rivavede3 PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
# The audio helpers go through a file: written inline, the list is mangled on its way to emcc.
target_link_options(rivavede3 PRIVATE
    -fexceptions -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${RV_WEB_DIR}/sdl2_js_deps.json
    --shell-file ${RV_WEB_DIR}/shell.html --pre-js ${RV_WEB_DIR}/saves.js
    --preload-file ${CMAKE_SOURCE_DIR}/Resources@/Resources)
# A changed page or resource packs the site again.
file(GLOB_RECURSE RV_WEB_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Resources/*)
set_property(TARGET rivavede3 APPEND PROPERTY LINK_DEPENDS
    ${RV_WEB_DIR}/shell.html ${RV_WEB_DIR}/saves.js ${RV_WEB_DIR}/sdl2_js_deps.json ${RV_WEB_RESOURCES})
string(APPEND CMAKE_CXX_FLAGS " -fexceptions -include ${RV_WEB_DIR}/FloatCharconv.h")
