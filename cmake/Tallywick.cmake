include(GoogleTest)

# Sources that cannot share a unity-build file with their neighbours (a name in an anonymous
# namespace or a using-declaration that another file of the same target also has); paths from
# the repository top.
function(tw_unity_alone)
  foreach(file ${ARGN})
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# tw_include_root(OUT NAME PATHS path...)
# A folder in the build tree that mirrors only the given files and folders of the source tree
# (paths from the repository top, as includes are written), for a target that may see no more:
# an include of anything else does not compile. OUT names the folder.
function(tw_include_root out name)
  cmake_parse_arguments(A "" "" "PATHS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  file(REMOVE_RECURSE ${root})
  foreach(path ${A_PATHS})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${path})
      message(FATAL_ERROR "tw_include_root(${name}): no ${path} in the source tree")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# tw_library(NAME DIRS dir... [EXCLUDE regex] [ROOT path...] [DEPS lib...])
# A static library of every .cpp under DIRS; includes are rooted at the repository top. With
# ROOT, the library and whatever links it see only those paths of the tree (tw_include_root):
# a layer that includes one above it does not compile.
function(tw_library name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;DEPS;ROOT" ${ARGN})
  set(srcs)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${srcs})
  if(A_ROOT)
    tw_include_root(root ${name} PATHS ${A_ROOT})
    target_include_directories(${name} PUBLIC ${root})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# tw_test(NAME DIRS dir... [EXCLUDE regex] DEPS lib... [LABELS label...])
# One GoogleTest binary per area; each test case becomes a CTest test.
function(tw_test name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;DEPS;LABELS" ${ARGN})
  set(srcs)
  foreach(dir ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(labels ${A_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  if("tsan" IN_LIST labels)
    if(NOT TARGET tsan_tests)
      add_custom_target(tsan_tests)
    endif()
    add_dependencies(tsan_tests ${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  # Labels are set once the tests are discovered: through the discovery's properties a second
  # label would be read as the next property's name.
  set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${label_file}
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
endfunction()
