# kyt_library(name "dir1;dir2" deps...): a static library of every .cpp in the folders.
# The folders are globbed so that a new file needs no edit here.
function(kyt_library name dirs)
  set(srcs)
  foreach(d IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# kyt_test(name dir deps...): one GoogleTest binary of every .cpp in tests/<dir>.
function(kyt_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/main/test_main.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} kyt_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE KYT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # GoogleTest's EXPECT macros end in an if/else of their own, so a check under a plain
  # "if" draws this warning although it does what it says.
  target_compile_options(${name} PRIVATE -Wno-dangling-else)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kyt_built_from(out targets...): the targets given and every target of the project they are
# linked with, at any depth (imported ones, such as Qt's, left out; interface ones followed).
function(kyt_built_from out)
  set(built)
  set(visited)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST visited)
      continue()
    endif()
    list(APPEND visited ${t})
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      list(APPEND built ${t})
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    if(links)
      list(APPEND todo ${links})
    endif()
  endwhile()
  set(${out} ${built} PARENT_SCOPE)
endfunction()

# kyt_link_map(target): the linker writes, at each link of target, which objects and archive
# members went into it (<target>.map beside it, named by the target's KYT_LINK_MAP): the object
# check and the write-call scan read the link itself, so no library added escapes them. The map
# is removed before each link: one the link did not write is missing, never an earlier link's.
function(kyt_link_map target)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  add_custom_command(TARGET ${target} PRE_LINK COMMAND ${CMAKE_COMMAND} -E rm -f ${map} VERBATIM)
  target_link_options(${target} PRIVATE "LINKER:-Map=${map}")
  set_target_properties(${target} PROPERTIES KYT_LINK_MAP ${map})
endfunction()
