# One static library per source folder; every .cpp under it belongs to it, so adding a
# file needs no CMake edit.
function(sd_add_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(sd_${name} STATIC ${srcs})
  target_include_directories(sd_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(sd_${name} PUBLIC ${M_DEPS})
endfunction()

# One test program per tests/ folder, each test case its own ctest entry.
function(sd_add_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(tests_${name} ${srcs})
  target_link_libraries(tests_${name} PRIVATE sd_testsupport ${T_DEPS})
  gtest_discover_tests(tests_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
