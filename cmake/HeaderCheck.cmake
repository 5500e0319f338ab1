# Every header compiles on its own: one generated source per header that includes it twice (the
# second include checks its #pragma once), built outside the unity build, with the include root
# and the libraries of the layer the header belongs to. A header that leans on an include its
# includer happens to make, or includes a layer above its own, fails here by name.

# tw_header_check(NAME DIRS dir... [EXCLUDE regex] DEPS lib...)
function(tw_header_check name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(headers)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND headers ${found})
  endforeach()
  if(A_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  set(srcs)
  foreach(header ${headers})
    string(REPLACE "/" "__" stem ${header})
    set(src ${CMAKE_BINARY_DIR}/header-check/${name}/${stem}.cpp)
    # Written only when it changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${src} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND srcs ${src})
  endforeach()
  add_library(${name} OBJECT ${srcs})
  # Small compiles (a header each, well under a second and a few hundred MiB): a pool of their own
  # and none of scripts/test's compile slots, which the long unity-file compiles need.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF JOB_POOL_COMPILE header_check
    CXX_COMPILER_LAUNCHER "env;TW_SLOTS=;${CMAKE_CXX_COMPILER_LAUNCHER}")
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  add_dependencies(header_check ${name})
endfunction()

add_custom_target(header_check)
set_property(GLOBAL APPEND PROPERTY JOB_POOLS header_check=4)
tw_header_check(headers_objects DIRS Platform/Engine/Objects DEPS tw_engine_objects)
tw_header_check(headers_platform DIRS Platform EXCLUDE "^Platform/Engine/Objects/"
  DEPS tw_engine_sdl tw_engine_headless tw_savefile tw_ads tw_analytics tw_share)
tw_header_check(headers_framework DIRS Application/Scripts/System DEPS tw_framework)
tw_header_check(headers_game DIRS Application/Scripts/Game Generated App DEPS tw_game tw_app tw_engine_sdl)
target_include_directories(headers_game PRIVATE ${CMAKE_SOURCE_DIR})
if(TARGET tw_test_support)
  tw_header_check(headers_tests DIRS Tests Fuzz DEPS tw_game tw_app tw_test_support tw_engine_sdl GTest::gtest GTest::gmock)
  target_include_directories(headers_tests PRIVATE ${CMAKE_SOURCE_DIR})
endif()
