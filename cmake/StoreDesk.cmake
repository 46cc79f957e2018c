# One static library per source folder; every .cpp under it belongs to it, so adding a
# file needs no CMake edit. A folder without sources yet is an empty interface library.
set(SD_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::SerialPort Qt6::Network)

function(sd_add_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(srcs)
    add_library(sd_${name} STATIC ${srcs} ${hdrs})
    target_include_directories(sd_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sd_${name} PUBLIC ${M_DEPS} ${SD_QT_LIBS})
  else()
    add_library(sd_${name} INTERFACE)
    target_include_directories(sd_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sd_${name} INTERFACE ${M_DEPS} ${SD_QT_LIBS})
  endif()
endfunction()

# One test program per tests/ folder, each test case its own ctest entry.
function(sd_add_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(tests_${name} ${srcs} ${hdrs})
  target_link_libraries(tests_${name} PRIVATE sd_testsupport ${T_DEPS})
  gtest_discover_tests(tests_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
