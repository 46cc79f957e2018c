# Run after a test program is linked: lists its tests and writes the ctest entries that run
# them in groups, one process per group (see sd_add_tests in StoreDesk.cmake).
#   -DEXE=<test program> -DPREFIX=<entry name prefix> -DOUT=<file of add_test calls> -DSIZE=<tests per group>
# A group holds tests of one suite on one engine; a suite larger than SIZE is cut into parts of
# nearly equal size, so ctest -j spreads the long suites over the cores.
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE out RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXE} failed (${rc}):\n${out}")
endif()

# Names hold no ';' or brackets, so the lines split into a list as they stand.
string(REPLACE "\n" ";" lines "${out}")
set(suite "")
set(keys "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)")
    set(test "${CMAKE_MATCH_1}")
    # Left out as before: run by hand with --gtest_also_run_disabled_tests.
    if(suite MATCHES "^DISABLED_" OR test MATCHES "^DISABLED_")
      continue()
    endif()
    set(key "${suite}")
    if(test MATCHES "/(SQLite|PostgreSQL)$")
      string(APPEND key "/${CMAKE_MATCH_1}")
    endif()
    string(MAKE_C_IDENTIFIER "${key}" var)
    if(NOT DEFINED members_${var})
      list(APPEND keys "${key}")
      set(members_${var} "")
    endif()
    list(APPEND members_${var} "${suite}.${test}")
  endif()
endforeach()

get_filename_component(dir "${EXE}" DIRECTORY)
set(script "")
foreach(key IN LISTS keys)
  string(MAKE_C_IDENTIFIER "${key}" var)
  set(members ${members_${var}})
  list(LENGTH members count)
  math(EXPR parts "(${count} + ${SIZE} - 1) / ${SIZE}")
  math(EXPR last "${parts} - 1")
  foreach(n RANGE ${last})
    # Parts of nearly equal size: the first (count % parts) take one test more.
    math(EXPR base "${count} / ${parts}")
    math(EXPR extra "${count} % ${parts}")
    if(n LESS extra)
      math(EXPR from "${n} * (${base} + 1)")
      math(EXPR size "${base} + 1")
    else()
      math(EXPR from "${n} * ${base} + ${extra}")
      set(size ${base})
    endif()
    list(SUBLIST members ${from} ${size} part)
    list(JOIN part ":" filter)
    set(name "${PREFIX}${key}")
    if(parts GREATER 1)
      math(EXPR k "${n} + 1")
      string(APPEND name " ${k}/${parts}")
    endif()
    string(APPEND script "add_test([==[${name}]==] \"${EXE}\" [==[--gtest_filter=${filter}]==])\n")
    # 77: every test of the group was skipped (main.cpp); ctest shows the entry as skipped.
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY \"${dir}\" "
                         "SKIP_RETURN_CODE 77 ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  endforeach()
endforeach()

set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL script)
  file(WRITE "${OUT}" "${script}")
endif()
