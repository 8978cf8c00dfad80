# kelvor_library(name dir deps...): a static library of every .cpp in dir.
# A folder with no sources yet becomes an interface library, so the layers
# can be declared before they are written.
#
# How the build is kept short (cmake/README.md):
# - precompiled headers: the standard library, Qt and GoogleTest headers are compiled
#   once into four shared headers (program or tests, with or without Qt Widgets) that
#   every library and test executable reuses (REUSE_FROM);
# - unity builds: the libraries of KELVOR_UNITY_LIBRARIES (every layer but the four
#   smallest), the benchmarks and the test executables compile their files in batches of
#   KELVOR_UNITY_BATCH_SIZE, so each batch parses and instantiates the shared headers once;
# - the tests' own code is compiled at -Og (the libraries they test stay at the program's
#   -O2).
include(${CMAKE_CURRENT_LIST_DIR}/KelvorUnity.cmake)

option(KELVOR_UNITY_BUILD "Compile the libraries, the benchmarks and the tests in batches of files" ON)
set(KELVOR_UNITY_BATCH_SIZE 8 CACHE STRING "Files per batch of a unity build")
option(KELVOR_PRECOMPILED_HEADERS "Precompile the standard library, Qt and GoogleTest headers" ON)

# The libraries compiled in batches: all but the smallest layers (platform_vb, platform_os,
# platform_pg, clientdata), which compile file by file.
set(KELVOR_UNITY_LIBRARIES platform_db schema worktables engine store platform_ui platform_report reports_return
    reports_itemised fringe individual trust company admin calculators reports app)

# Optimisation of the tests' own code: in the optimised configurations the test sources
# are compiled at -Og (their time goes into parsing and instantiating GoogleTest and Qt,
# not into running: -Og compiles them a third faster than -O1 and still optimises what
# they run); a Debug build keeps its -O0 -g.
set(KELVOR_TEST_OPTIONS $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)

# The hosts of the shared precompiled headers: one file each, linking only what decides
# the header's content (Qt Core or Qt Widgets; GoogleTest for the tests).
function(_kelvor_pch_host name header)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/host.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${header})
endfunction()

if(KELVOR_PRECOMPILED_HEADERS)
  _kelvor_pch_host(kelvor_pch_program_core program.h Qt6::Core)
  _kelvor_pch_host(kelvor_pch_program_gui  program.h Qt6::Widgets)
  _kelvor_pch_host(kelvor_pch_tests_core   tests.h   Qt6::Core GTest::gtest)
  _kelvor_pch_host(kelvor_pch_tests_gui    tests.h   Qt6::Widgets GTest::gtest)
  target_compile_options(kelvor_pch_tests_core PRIVATE ${KELVOR_TEST_OPTIONS})
  target_compile_options(kelvor_pch_tests_gui  PRIVATE ${KELVOR_TEST_OPTIONS})
endif()

# Whether `target` reaches Qt Widgets through its links (walked once the whole build is
# declared, so a library may name one declared after it).
function(_kelvor_links_widgets target result)
  set(_seen ${target})
  set(_todo ${target})
  set(_found OFF)
  while(_todo AND NOT _found)
    list(POP_FRONT _todo _t)
    if(_t STREQUAL "Qt6::Widgets")
      set(_found ON)
      break()
    endif()
    get_target_property(_type ${_t} TYPE)
    get_target_property(_imported ${_t} IMPORTED)
    if(_type STREQUAL "INTERFACE_LIBRARY" OR _imported)
      get_target_property(_links ${_t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(_links ${_t} LINK_LIBRARIES)
    endif()
    if(NOT _links)
      continue()
    endif()
    foreach(_l IN LISTS _links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
      if(TARGET ${_l})
        get_target_property(_alias ${_l} ALIASED_TARGET)
        if(_alias)
          set(_l ${_alias})
        endif()
        if(NOT _l IN_LIST _seen)
          list(APPEND _seen ${_l})
          list(APPEND _todo ${_l})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${result} ${_found} PARENT_SCOPE)
endfunction()

# Called at the end of the configure step for every library and test executable: picks
# its shared precompiled header.
function(_kelvor_use_pch target kind)
  _kelvor_links_widgets(${target} _gui)
  if(_gui)
    target_precompile_headers(${target} REUSE_FROM kelvor_pch_${kind}_gui)
  else()
    target_precompile_headers(${target} REUSE_FROM kelvor_pch_${kind}_core)
  endif()
endfunction()

function(_kelvor_defer_pch target kind)
  if(KELVOR_PRECOMPILED_HEADERS)
    # A deferred call reads its arguments when it runs: the names are written in now.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _kelvor_use_pch [[${target}]] ${kind})")
  endif()
endfunction()

# A unity build includes each .cpp into a batch file (cmake/KelvorUnity.cmake forms the
# batches), so GCC takes every file for a header and warns of each class that uses a type
# of the file's anonymous namespace (-Wsubobject-linkage), the usual test fixture
# included: the warning means nothing here.
function(_kelvor_unity target)
  if(KELVOR_UNITY_BUILD)
    kelvor_unity_batches(${target} ${KELVOR_UNITY_BATCH_SIZE})
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# kelvor_library(name dirs deps...): one library of every .cpp in the folder `dirs`, or in
# each folder of the list `dirs` (src/app keeps its windows in folders by what they are for).
function(kelvor_library name dirs)
  set(_src)
  set(_hdr)
  foreach(dir IN LISTS dirs)
    file(GLOB _dir_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB _dir_hdr CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND _src ${_dir_src})
    list(APPEND _hdr ${_dir_hdr})
  endforeach()
  if(_src)
    add_library(${name} STATIC ${_src} ${_hdr})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    _kelvor_defer_pch(${name} program)
    if(name IN_LIST KELVOR_UNITY_LIBRARIES)
      _kelvor_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()
endfunction()

# kelvor_test_target(name): the tests' optimisation and precompiled header for a test
# executable or a library of test fixtures.
function(kelvor_test_target name)
  target_compile_options(${name} PRIVATE ${KELVOR_TEST_OPTIONS})
  _kelvor_defer_pch(${name} tests)
endfunction()

# kelvor_test(name dir main deps... [COST n] [SHARDS n] [DISPLAY]): one GoogleTest
# executable of every .cpp in tests/dir, with the given main (test_support_core or
# test_support_gui; above the engine test_support_engine_core or test_support_engine_gui).
#
# CTest runs the executable whole, every test in one process, in an order shuffled by a
# seed (cmake/run_test_program.sh prints it; scripts/test chooses one per run), so that a
# test that leans on another's state fails where it is written. A long executable is cut
# into SHARDS entries (`name.1of4`, ...) by GoogleTest's own sharding (GTEST_TOTAL_SHARDS,
# GTEST_SHARD_INDEX), which deals its tests out in turn (the first to shard 1, the second
# to shard 2, ...), so a test added to the folder joins a shard with no edit here. A
# parallel run starts the entries of a higher COST first (CTest's default is 0): about the
# seconds a shard takes on a loaded core, so that the run never ends waiting for one.
# DISPLAY: the tests on the real X display scripts/test starts, one entry at a time.
function(kelvor_test name dir main)
  cmake_parse_arguments(PARSE_ARGV 3 _kt "DISPLAY" "COST;SHARDS" "")
  if(NOT DEFINED _kt_COST)
    set(_kt_COST 0)
  endif()
  if(NOT DEFINED _kt_SHARDS)
    set(_kt_SHARDS 1)
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${main} ${_kt_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  kelvor_test_target(${name})
  _kelvor_unity(${name})
  if(_kt_DISPLAY)
    # On the real X display scripts/test starts: one at a time, as two programs' windows
    # would take the activation from each other; the other tests run beside them.
    set(_properties ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK x_display LABELS display)
  else()
    set(_properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  foreach(_i RANGE 1 ${_kt_SHARDS})
    if(_kt_SHARDS EQUAL 1)
      set(_test ${name})
      set(_shard)
    else()
      set(_test ${name}.${_i}of${_kt_SHARDS})
      math(EXPR _index "${_i} - 1")
      set(_shard "GTEST_TOTAL_SHARDS=${_kt_SHARDS}" "GTEST_SHARD_INDEX=${_index}")
    endif()
    add_test(NAME ${_test} COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/run_test_program.sh ${_test} $<TARGET_FILE:${name}>)
    set_tests_properties(${_test} PROPERTIES ${_properties} COST ${_kt_COST})
    if(_shard)
      set_property(TEST ${_test} APPEND PROPERTY ENVIRONMENT ${_shard})
    endif()
  endforeach()
endfunction()
