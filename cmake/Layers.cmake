# The code's layers as libraries. Includes are written from src/ ("platform/Log.h"), so a
# plain src/ include folder would let any file include any other. Instead each layer gets
# its own include root in the build tree that links in only the source folders it may
# see, and that root is the layer's only include folder: an include against the arrows
# (platform <- game <- scenes <- harness <- app, platform <- render <- app) does not compile.

set(BUZZ_GAME_FOLDERS money progression apiary presentation boosters services camera)
set(BUZZ_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)

# buzz_include_root(NAME FOLDER...): build/layers/NAME holding links to src/FOLDER.
function(buzz_include_root name)
  set(root ${BUZZ_LAYERS_DIR}/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${folder} AND NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# buzz_layer(TARGET ROOT SOURCES folder... SEES folder... LINKS target...): a static
# library of the sources directly in src/<folder> (no subfolders), whose include folder
# is the root ROOT holding the SEES folders.
function(buzz_layer target root)
  cmake_parse_arguments(LAYER "" "" "SOURCES;SEES;LINKS" ${ARGN})
  set(globs)
  foreach(folder ${LAYER_SOURCES})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  buzz_include_root(${root} ${LAYER_SEES})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${BUZZ_LAYERS_DIR}/${root})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS} PRIVATE buzzwork_warnings)
  set_property(GLOBAL APPEND PROPERTY BUZZ_LAYER_TARGETS ${target})
endfunction()

buzz_layer(buzzwork_platform platform SOURCES platform SEES platform)
target_include_directories(buzzwork_platform SYSTEM PUBLIC ${BUZZ_DEPS_INC} ${BUZZ_DEPS_INC}/stb)
target_compile_definitions(buzzwork_platform PUBLIC GLM_FORCE_XYZW_ONLY
                           BUZZ_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")

buzz_layer(buzzwork_game game SOURCES ${BUZZ_GAME_FOLDERS} SEES platform ${BUZZ_GAME_FOLDERS}
           LINKS buzzwork_platform)
buzz_layer(buzzwork_scenes scenes SOURCES scenes SEES platform ${BUZZ_GAME_FOLDERS} scenes
           LINKS buzzwork_game)
buzz_layer(buzzwork_harness harness SOURCES harness SEES platform ${BUZZ_GAME_FOLDERS} scenes harness
           LINKS buzzwork_scenes)
buzz_layer(buzzwork_render render SOURCES render SEES platform render LINKS buzzwork_platform)
# The painter works out the corners of a shape four at a time, which the compiler does only
# when a square root need not set errno and no operation may trap; no result changes.
set_source_files_properties(src/render/Painter.cpp PROPERTIES COMPILE_OPTIONS
                            "-fno-math-errno;-fno-trapping-math;-ffp-contract=off")

# The front-ends see every layer.
buzz_include_root(app platform ${BUZZ_GAME_FOLDERS} scenes harness render app)
add_library(buzzwork_app_includes INTERFACE)
target_include_directories(buzzwork_app_includes INTERFACE ${BUZZ_LAYERS_DIR}/app)

# Everything but the front-ends: what the tests, benchmarks and fuzz targets link.
add_library(buzzwork_core INTERFACE)
target_link_libraries(buzzwork_core INTERFACE buzzwork_harness buzzwork_render)

# Checks that the layers hold: a platform file including a money header and a render file
# including an apiary header must not compile with those layers' include roots, while a
# legal include in each does. The targets are only ever built by these tests.
function(buzz_layer_check name layer expect missing)
  add_library(layer_check_${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/build/${name}.cpp)
  target_link_libraries(layer_check_${name} PRIVATE ${layer})
  add_test(NAME build.Layers.${name}
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTARGET=layer_check_${name}
                   -DEXPECT=${expect} -DMISSING=${missing} -P ${CMAKE_SOURCE_DIR}/tests/build/ExpectCompile.cmake)
  # One build at a time in the shared build tree.
  set_tests_properties(build.Layers.${name} PROPERTIES RESOURCE_LOCK buzz_build_tree)
endfunction()
