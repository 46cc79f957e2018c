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
# libraries, which keep the build type's optimisation (make build gives them -Og too: see SD_BUILD_FLAGS).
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

# Most of a file's compile time here is Qt's and the standard headers, parsed again for every
# file, and the inline code they bring generated again. Compiled in batches, a library or test
# program pays that once per batch: the cold build takes well under half the CPU time.
# The batch files are our own, not CMake's UNITY_BUILD, because they name their sources by a path
# relative to the batch file: CMake's name them absolutely, so a clone in another folder would
# miss the compiler cache for every batch. A batch holds files of one folder, so a file added
# or removed changes only its folder's batches, and a batch file is rewritten only when its
# list changes, so an unchanged batch is not compiled again.
# A file whose file-local names clash with another's in its batch is compiled alone, or with
# the files it does not clash with: set_source_files_properties(x.cpp PROPERTIES SD_ALONE ON),
# or PROPERTIES SD_BATCH name to batch it only with the files given that name, in its folder's
# CMakeLists.txt before the library or test program is added. -DSD_UNITY=OFF compiles every
# file alone.
option(SD_UNITY "Compile each library's and test program's files in batches" ON)
set(SD_UNITY_BATCH 16 CACHE STRING "Files per batch")

# Replaces the list in srcs_var (absolute paths) by the batch files and the files kept alone.
function(sd_batch_sources target srcs_var)
  if(NOT SD_UNITY)
    return()
  endif()
  set(srcs ${${srcs_var}})
  list(SORT srcs)
  set(batchdir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(out)
  set(dirs)
  foreach(src IN LISTS srcs)
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir IN LISTS dirs)
    set(groups)
    foreach(src IN LISTS srcs)
      get_filename_component(d ${src} DIRECTORY)
      if(d STREQUAL dir)
        list(APPEND out ${src})  # batched ones stay in the target for editors and moc's scan
        get_source_file_property(alone ${src} SD_ALONE)
        if(NOT alone)
          set_source_files_properties(${src} PROPERTIES HEADER_FILE_ONLY ON)
          get_source_file_property(group ${src} SD_BATCH)
          if(NOT group)
            set(group "-")  # no name: an empty one would vanish from the list
          endif()
          list(APPEND groups ${group})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES groups)
    file(RELATIVE_PATH dirstem ${PROJECT_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" dirstem "${dirstem}")
    foreach(group IN LISTS groups)
      set(members)
      foreach(src IN LISTS srcs)
        get_filename_component(d ${src} DIRECTORY)
        get_source_file_property(alone ${src} SD_ALONE)
        get_source_file_property(g ${src} SD_BATCH)
        if(NOT g)
          set(g "-")
        endif()
        if(d STREQUAL dir AND NOT alone AND g STREQUAL group)
          list(APPEND members ${src})
        endif()
      endforeach()
      set(stem ${dirstem})
      if(NOT group STREQUAL "-")
        string(APPEND stem "_${group}")
      endif()
      # A group of nine makes batches of five and four, not of eight and one.
      list(LENGTH members count)
      math(EXPR batches "(${count} + ${SD_UNITY_BATCH} - 1) / ${SD_UNITY_BATCH}")
      math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
      math(EXPR last "${batches} - 1")
      foreach(n RANGE ${last})
        math(EXPR from "${n} * ${size}")
        list(SUBLIST members ${from} ${size} batch)
        sd_write_batch(${batchdir}/${stem}_${n}.cpp "${batch}")
        list(APPEND out ${batchdir}/${stem}_${n}.cpp)
        # Included, a source counts as a header to the compiler, which then warns of each class
        # of its own that holds a file-local type; compiled alone, the same file is sound.
        set_source_files_properties(${batchdir}/${stem}_${n}.cpp PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endforeach()
    endforeach()
  endforeach()
  set(${srcs_var} ${out} PARENT_SCOPE)
endfunction()

function(sd_write_batch file batch)
  get_filename_component(dir ${file} DIRECTORY)
  set(text "// Made by the build: these files compiled as one.\n")
  foreach(src IN LISTS batch)
    file(RELATIVE_PATH rel ${dir} ${src})
    string(APPEND text "#include \"${rel}\"\n")
  endforeach()
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# The sources and headers of the current folder that a library or test program takes: the parts
# named (a sub-folder, or file names without extension, wild cards allowed), which are then taken;
# without parts, every file that no earlier library or program of the folder took.
function(sd_folder_files srcs_var hdrs_var parts)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(parts)
    set(srcs)
    set(hdrs)
    foreach(part IN LISTS parts)
      if(IS_DIRECTORY ${dir}/${part})
        file(GLOB_RECURSE s CONFIGURE_DEPENDS ${dir}/${part}/*.cpp)
        file(GLOB_RECURSE h CONFIGURE_DEPENDS ${dir}/${part}/*.h ${dir}/${part}/*.qrc)
      else()
        file(GLOB s CONFIGURE_DEPENDS ${dir}/${part}.cpp)
        file(GLOB h CONFIGURE_DEPENDS ${dir}/${part}.h)
      endif()
      list(APPEND srcs ${s})
      list(APPEND hdrs ${h})
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY SD_TAKEN_FILES ${srcs} ${hdrs})
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.qrc)
    get_property(taken DIRECTORY PROPERTY SD_TAKEN_FILES)
    if(taken)
      list(REMOVE_ITEM srcs ${taken})
      list(REMOVE_ITEM hdrs ${taken})
    endif()
  endif()
  set(${srcs_var} ${srcs} PARENT_SCOPE)
  set(${hdrs_var} ${hdrs} PARENT_SCOPE)
endfunction()

# sd_add_module(name [FILES part ...] [ENGINE] [DEPS ...] [QT ...])
# A folder may hold several libraries, e.g. an engine and the windows over it. FILES names what
# a library takes of its folder: a sub-folder (everything under it) or file names without their
# extension, wild cards allowed ("pickers/*Engine*"). A library without FILES takes every file
# of the folder that an earlier library of the folder did not, so a file added to a folder joins
# its library with no CMake edit either way.
# QT names the Qt libraries a module links itself (all of SD_QT_LIBS when not given).
# ENGINE: code that runs without a window, under QCoreApplication. It links Qt Core and Sql
# (QT adds what a device needs, e.g. Qt6::SerialPort), gets neither the widget nor the print
# module's headers, and the build fails when one of its files reads one of them anyway.
function(sd_add_module name)
  cmake_parse_arguments(M "ENGINE" "" "DEPS;QT;FILES" ${ARGN})
  if(M_ENGINE)
    list(PREPEND M_QT Qt6::Core Qt6::Sql)
  elseif(NOT M_QT)
    set(M_QT ${SD_QT_LIBS})
  endif()
  sd_folder_files(srcs hdrs "${M_FILES}")
  if(srcs)
    set(own ${srcs})
    sd_batch_sources(sd_${name} srcs)
    add_library(sd_${name} STATIC ${srcs} ${hdrs})
    target_include_directories(sd_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sd_${name} PUBLIC ${M_DEPS} ${M_QT})
    if(M_ENGINE)
      sd_check_headers(sd_${name} "${own}" QtWidgets QtPrintSupport)
    else()
      sd_use_pch(sd_${name})  # an engine's definitions differ from the precompiled header's
    endif()
  else()
    add_library(sd_${name} INTERFACE)
    target_include_directories(sd_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sd_${name} INTERFACE ${M_DEPS} ${M_QT})
  endif()
endfunction()

# One test program per tests/ folder. Its tests run in groups, a process per group (a suite on
# one engine, cut into parts of at most SD_TEST_GROUP tests): starting a test program costs more
# than most tests, and each test still starts afresh (tests/support/main.cpp). After the link the
# program lists its tests and cmake/TestGroups.cmake writes the ctest entries, named
# "<folder>:<suite>/<engine> <part>/<parts>"; a failing or crashing test is named in the output.
set(SD_TEST_GROUP 12 CACHE STRING "Tests per ctest entry at most")

# FILES: the part of the folder the program takes, as for sd_add_module; a folder may hold a
# program of engine tests and one of window tests.
# ENGINE: a program of engine tests, built on engine libraries (DEPS) and the layers below them
# only, whose main makes a QCoreApplication: a test that needs a widget fails to link or to run.
function(sd_add_tests name)
  cmake_parse_arguments(T "ENGINE" "" "DEPS;FILES" ${ARGN})
  sd_folder_files(srcs hdrs "${T_FILES}")
  if(NOT srcs)
    return()
  endif()
  sd_batch_sources(tests_${name} srcs)
  add_executable(tests_${name} ${srcs} ${hdrs})
  if(T_ENGINE)
    target_link_libraries(tests_${name} PRIVATE sd_testmain_engine ${T_DEPS})
  else()
    target_link_libraries(tests_${name} PRIVATE sd_testsupport ${T_DEPS})
  endif()
  target_compile_options(tests_${name} PRIVATE ${SD_TEST_COMPILE_OPTIONS})
  set(groups ${CMAKE_CURRENT_BINARY_DIR}/tests_${name}_groups.cmake)
  add_custom_command(TARGET tests_${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:tests_${name}> -DPREFIX=${name}: -DOUT=${groups}
            -DSIZE=${SD_TEST_GROUP} -P ${PROJECT_SOURCE_DIR}/cmake/TestGroups.cmake
    VERBATIM)
  # The groups are written after the link: a change to how they are made links again.
  set_property(TARGET tests_${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/TestGroups.cmake)
  set(include ${CMAKE_CURRENT_BINARY_DIR}/tests_${name}_include.cmake)
  file(WRITE ${include} "if(EXISTS \"${groups}\")\n  include(\"${groups}\")\nelse()\n"
                        "  add_test(tests_${name}_NOT_BUILT tests_${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()

# Fails the build when a source of the folder reads, itself or through any header it includes, a
# header of one of the Qt modules named (e.g. QtWidgets): code that must run without a window.
function(sd_forbid_qt_modules target folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  sd_check_headers(${target} "${srcs}" ${ARGN})
endfunction()

# The same over a list of sources. Each is checked on its own (the compiler's -M), so a file is
# checked again alone when it or a header it reads changes, and the checks run in parallel.
function(sd_check_headers target srcs)
  set(stamps)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(MAKE_C_IDENTIFIER ${rel} id)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers/${id}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} "-DCXX=${CMAKE_CXX_COMPILER}" "-DSOURCES=${src}" "-DFORBIDDEN=${ARGN}"
              "-DINCLUDES=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>"
              "-DDEFINES=$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>" -DSTAMP=${stamp} -DDEPFILE=${stamp}.d
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckHeaders.cmake
      DEPENDS ${src} ${PROJECT_SOURCE_DIR}/cmake/CheckHeaders.cmake
      DEPFILE ${stamp}.d
      COMMENT "Checking that ${rel} reads no header of ${ARGN}" VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_headers DEPENDS ${stamps})
  add_dependencies(${target} ${target}_headers)
endfunction()
