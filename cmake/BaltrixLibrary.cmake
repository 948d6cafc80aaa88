# Our libraries register component types from static initialisers, so every consumer links them
# whole-archive (a type named only in a scene or template file must still be there). CMake refuses
# a library linked both with and without that feature, so every link to one of ours goes through
# baltrix_wrap_deps, and theirs stay plain.
function(baltrix_wrap_deps out)
  get_property(ours GLOBAL PROPERTY BALTRIX_LIBRARIES)
  set(wrapped)
  foreach(dep ${ARGN})
    if(dep IN_LIST ours)
      list(APPEND wrapped "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND wrapped ${dep})
    endif()
  endforeach()
  set(${out} ${wrapped} PARENT_SCOPE)
endfunction()

# baltrix_library(NAME DIRS dir... [DEPS target...])
# One static library from every .cpp under the given folders (relative to the current list file).
function(baltrix_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  baltrix_wrap_deps(deps ${ARG_DEPS})
  target_link_libraries(${name} PUBLIC ${deps})
  set_property(GLOBAL APPEND PROPERTY BALTRIX_LIBRARIES ${name})
endfunction()

# baltrix_link_whole(TARGET lib...): links an executable to our libraries (and any others).
function(baltrix_link_whole target)
  baltrix_wrap_deps(deps ${ARGN})
  target_link_libraries(${target} PRIVATE ${deps})
endfunction()

# baltrix_test(NAME DIR dir [DEPS target...])
# One GoogleTest executable per test folder; every TEST becomes a CTest case.
function(baltrix_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  baltrix_link_whole(${name} ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "BALTRIX_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
