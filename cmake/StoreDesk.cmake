# One static library per source folder; every .cpp under it belongs to it, so adding a
# file needs no CMake edit. A folder without sources yet is an empty interface library.
set(SD_QT_LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport Qt6::SerialPort Qt6::Network)

# Qt's and the standard headers cost every file seconds, so the ones nearly every library file
# reads are compiled once into a precompiled header that the library targets and the program
# reuse. The set is kept lean: loading a larger one costs each file more than parsing what it
# lacks, and the test programs and benchmarks, which read widgets and test frameworks besides,
# built slower with any precompiled header than without (measured on the 2-core build).
# It is off by default: the precompiled header holds the checkout's absolute paths, so a
# clone in another folder misses the compiler cache for every library file, which costs far
# more than the header saves. -DSD_PCH=ON turns it on for a build that has no warm cache.
option(SD_PCH "Precompile the Qt and standard headers the libraries share" OFF)
set(SD_PCH_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <stdexcept> <vector>
    <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QEvent> <QFile> <QFileInfo> <QHash>
    <QList> <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList>
    <QTime> <QTimer> <QVariant> <QVector>
    <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)

# Test programs are compiled for the debugger (-Og): that takes a third less time
# than the optimised build with full debug information, and the code under test is in the
# libraries, which keep the build type's optimisation.
set(SD_TEST_COMPILE_OPTIONS -Og)

# The test programs are large; lld (or gold) links them several times faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SD_HAVE_LLD)
if(SD_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
else()
  check_linker_flag(CXX -fuse-ld=gold SD_HAVE_GOLD)
  if(SD_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

# sd_pch holds the precompiled header; the others reuse it. A reusing target must be compiled
# with the same definitions and options as sd_pch (the compiler warns when not).
if(SD_PCH)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/sd_pch.cpp CONTENT "// Holds the precompiled header.\n")
  add_library(sd_pch STATIC ${CMAKE_BINARY_DIR}/sd_pch.cpp)
  target_link_libraries(sd_pch PUBLIC ${SD_QT_LIBS})
  target_precompile_headers(sd_pch PRIVATE ${SD_PCH_HEADERS})
endif()

function(sd_use_pch target)
  if(SD_PCH)
    target_precompile_headers(${target} REUSE_FROM sd_pch)
  endif()
endfunction()

function(sd_add_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(srcs)
    add_library(sd_${name} STATIC ${srcs} ${hdrs})
    target_include_directories(sd_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sd_${name} PUBLIC ${M_DEPS} ${SD_QT_LIBS})
    sd_use_pch(sd_${name})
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
  target_compile_options(tests_${name} PRIVATE ${SD_TEST_COMPILE_OPTIONS})
  gtest_discover_tests(tests_${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
