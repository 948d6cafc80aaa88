# Our libraries register component types from static initialisers, so an executable must load
# every member of each of our archives (a type named only in a scene or template file must still be
# there). Libraries link each other plainly; an executable gets the whole closure of our archives
# once, between --whole-archive and --no-whole-archive, ahead of the plain links, so no archive
# member can be loaded twice whatever order the libraries are named in.

# baltrix_library(NAME DIRS dir... [EXCLUDE dir...] [DEPS target...])
# One static library from every .cpp under the given folders (relative to the current list file),
# leaving out the EXCLUDE folders (sub-folders that are libraries of their own).
function(baltrix_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "library ${name}: no folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY BALTRIX_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY BALTRIX_DEPS_${name} ${ARG_DEPS})
endfunction()

# Our libraries reachable from the given ones, each once.
function(baltrix_closure out)
  get_property(ours GLOBAL PROPERTY BALTRIX_LIBRARIES)
  set(result)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo lib)
    if(lib IN_LIST ours AND NOT lib IN_LIST result)
      list(APPEND result ${lib})
      get_property(deps GLOBAL PROPERTY BALTRIX_DEPS_${lib})
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# baltrix_link_whole(TARGET lib...): links an executable to our libraries (and any others).
function(baltrix_link_whole target)
  baltrix_closure(closure ${ARGN})
  set(whole)
  foreach(lib ${closure})
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  if(whole)
    target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive)
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# baltrix_test(NAME DIR dir [DEPS target...])
# One GoogleTest executable per test folder; every TEST becomes a CTest case.
function(baltrix_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "test ${name}: no sources in ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  endif()
  add_executable(${name} ${sources})
  baltrix_link_whole(${name} ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "BALTRIX_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
