# Shared helpers for the library folders, the tests, the fuzz targets and the benchmarks.

# The compiler launcher of the <lib>_names checks (tessivo_library).
set(TESSIVO_SYNTAX_ONLY ${CMAKE_CURRENT_LIST_DIR}/syntaxonly.sh)

# tessivo_library(<name> SOURCES ... [EDITION_SOURCES ...] [LIBS ...] [INCLUDE_ROOT <dir>])
# One static library per source folder; the folder's parent (src/ or src/Lib) is the include root
# unless INCLUDE_ROOT names another.
#
# TessivoXE links <name>_xe where a library has one: EDITION_SOURCES are the files that branch on
# TESSIVO_EDITION_XE and are compiled once per edition (the define is public on <name>_xe). The
# other files are compiled once, into <name>_common, whose objects both variants carry. A library
# without edition files gets an _xe variant (the same objects) when one of its LIBS has one, so
# that <name>_xe links only _xe variants below it. Headers never branch on the define, so classes
# are laid out alike in both editions (check_layers holds that).
function(tessivo_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;EDITION_SOURCES;LIBS" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/..)
  endif()
  # The fuzz build holds the main edition only.
  if(TESSIVO_FUZZ)
    list(APPEND ARG_SOURCES ${ARG_EDITION_SOURCES})
    set(ARG_EDITION_SOURCES)
  endif()
  tessivo_edition_libs(xe_libs ${ARG_LIBS})
  if(NOT ARG_EDITION_SOURCES AND "${xe_libs}" STREQUAL "${ARG_LIBS}")
    add_library(${name} STATIC ${ARG_SOURCES})
    set(variants ${name})
  else()
    set(objects)
    if(ARG_SOURCES)
      add_library(${name}_common OBJECT ${ARG_SOURCES})
      target_include_directories(${name}_common PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE_ROOT})
      target_link_libraries(${name}_common PUBLIC ${ARG_LIBS})
      set(objects $<TARGET_OBJECTS:${name}_common>)
    endif()
    add_library(${name} STATIC ${ARG_EDITION_SOURCES} ${objects})
    add_library(${name}_xe STATIC ${ARG_EDITION_SOURCES} ${objects})
    target_compile_definitions(${name}_xe PUBLIC TESSIVO_EDITION_XE)
    set_property(TARGET ${name} PROPERTY TESSIVO_XE_VARIANT ${name}_xe)
    set_property(TARGET ${name}_xe PROPERTY TESSIVO_MAIN_VARIANT ${name})
    set(variants ${name} ${name}_xe)
  endif()
  if(TESSIVO_UNITY)
    # One batch per target (size 0: no limit), so that no two files of it are compiled apart.
    foreach(t IN ITEMS ${name}_common ${variants})
      if(TARGET ${t})
        set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
      endif()
    endforeach()
    # The edition files and the others are compiled in different targets: all of them once more in
    # one batch, for the names of file scope alone. The compiler only checks that batch
    # (-fsyntax-only: no code, no object; its launcher leaves the empty object the build tool
    # expects), which costs a fraction of a compile; nothing links it.
    if(ARG_EDITION_SOURCES AND ARG_SOURCES)
      add_library(${name}_names OBJECT ${ARG_SOURCES} ${ARG_EDITION_SOURCES})
      target_include_directories(${name}_names PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE_ROOT})
      target_link_libraries(${name}_names PRIVATE ${ARG_LIBS})
      target_compile_options(${name}_names PRIVATE -fsyntax-only)
      set_target_properties(${name}_names PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0 AUTOMOC OFF
        CXX_COMPILER_LAUNCHER "/bin/sh;${TESSIVO_SYNTAX_ONLY}")
      foreach(v IN LISTS variants)
        add_dependencies(${v} ${name}_names)
      endforeach()
    endif()
  endif()
  foreach(v IN LISTS variants)
    # What the layer check reads: the real sources, whichever target compiles them.
    set_property(TARGET ${v} PROPERTY TESSIVO_SOURCES ${ARG_EDITION_SOURCES} ${ARG_SOURCES})
    set_property(TARGET ${v} PROPERTY TESSIVO_EDITION_SOURCES ${ARG_EDITION_SOURCES})
    target_include_directories(${v} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_INCLUDE_ROOT})
  endforeach()
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(TARGET ${name}_xe)
      target_link_libraries(${name}_xe PUBLIC ${xe_libs})
    endif()
  endif()
endfunction()

# tessivo_program(<name> SOURCES ... [LIBS ...] [XE <name>])
# A program of the tree, built in its folder and checked by check_layers as a library is (its
# folder's row in the layer table names it). With XE, the program of TessivoXE as well: the same
# sources linked with the _xe variants of LIBS.
function(tessivo_program name)
  cmake_parse_arguments(ARG "" "XE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ARG_XE)
    tessivo_edition_libs(xe_libs ${ARG_LIBS})
    add_executable(${ARG_XE} ${ARG_SOURCES})
    target_link_libraries(${ARG_XE} PRIVATE ${xe_libs})
    set_property(TARGET ${name} PROPERTY TESSIVO_XE_VARIANT ${ARG_XE})
    set_property(TARGET ${ARG_XE} PROPERTY TESSIVO_MAIN_VARIANT ${name})
  endif()
endfunction()

# tessivo_edition_libs(<out> <lib>...)
# The libraries with each one that has an _xe variant replaced by it.
function(tessivo_edition_libs out)
  set(result)
  foreach(l IN LISTS ARGN)
    if(TARGET ${l})
      get_target_property(xe ${l} TESSIVO_XE_VARIANT)
      if(xe)
        set(l ${xe})
      endif()
    endif()
    list(APPEND result ${l})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The tests that run longest, longest first. A parallel ctest starts them first (their COST), so
# that the run does not end waiting on one of them started last; a fresh build tree has no timings
# of its own to order by.
set(TESSIVO_LONG_TESTS
  tst_planthistory_small tst_planthistory_large tst_planthistory_fourloops tst_planthistory_new
  tst_pdfpages tst_filecommands_save tst_planthistory_filled tst_filecommands_open smoke_programs
  tst_simplants tst_qml_looppage
  bench_appopen tst_plantfile_xe tst_plantfile tst_windowlanguages bench_pdfreport tst_reopenedchannels
  tst_pagestate tst_simprogram bench_sim tst_compile tst_qml_annunciatorpage tst_qml_load tst_commandedits
  tst_commandedits_xe tst_editrows tst_editrows_xe)

# tessivo_test_cost(<test>): gives <test> its place among the long tests, if it is one.
function(tessivo_test_cost name)
  list(FIND TESSIVO_LONG_TESTS ${name} place)
  if(place GREATER -1)
    list(LENGTH TESSIVO_LONG_TESTS count)
    math(EXPR cost "1000 + 10 * (${count} - ${place})")
    set_tests_properties(${name} PROPERTIES COST ${cost})
  endif()
endfunction()

set(TESSIVO_TEST_COMMON ${CMAKE_CURRENT_LIST_DIR}/../tests/common)
# The start of a test's command that removes its home first: `${TESSIVO_FRESH_HOME} <home> <command>`.
# Each test removes only its own home, <build>/test-home/<test>, as it starts, so that a run again
# (ctest --repeat) finds no settings or log of its earlier run; nothing removes the whole folder,
# so that under ctest -jN nothing deletes a home while its test writes in it.
set(TESSIVO_FRESH_HOME /bin/sh -c "rm -rf \"$0\" && exec \"$@\"")
set(TESSIVO_LSAN_SUPP ${CMAKE_CURRENT_LIST_DIR}/../tests/lsan.supp)

# The time limit of a test, in seconds, where it sets none of its own: a test that hangs fails with
# it instead of holding the run (CI has 90 minutes for everything). Five times what the slowest
# passing test takes in the sanitizer build on one core, for a run on two loaded cores; a test that
# needs more than 120 s of one core is too slow and is split (as the walks are).
set(TESSIVO_TEST_TIMEOUT 600)

# tessivo_test_window(<test> <lib>...)
# The ctest label `window` on <test> when the libraries bring the program's shell (tessivo_shell or
# its _xe variant): such a test starts the whole window of the program. Once per test.
function(tessivo_test_window name)
  if(NOT "tessivo_shell" IN_LIST ARGN AND NOT "tessivo_shell_xe" IN_LIST ARGN)
    return()
  endif()
  get_test_property(${name} LABELS labels)
  if(NOT labels OR NOT "window" IN_LIST labels)
    set_property(TEST ${name} APPEND PROPERTY LABELS window)
  endif()
endfunction()

# tessivo_test(<name> [NO_WINDOW] SOURCES ... LIBS ...)
# A QtTest executable run by ctest with a private config/data home, fresh at every run, offscreen Qt,
# the sanitizer options and the time limit TESSIVO_TEST_TIMEOUT. A test linked with the program's
# shell (LIBS tessivo_shell or tessivo_shell_xe) starts the whole window: it gets the ctest label
# `window`, unless NO_WINDOW says that it links the shell but starts no window.
# A second call for a test already registered (by tessivo_test_folder) adds its libraries (and the
# label they bring) only.
function(tessivo_test name)
  cmake_parse_arguments(ARG "NO_WINDOW" "PARTS" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_NO_WINDOW)
    set(window_libs ${ARG_LIBS})
  endif()
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    tessivo_test_window(${name} ${window_libs})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${TESSIVO_TEST_COMMON})
  if(TARGET tessivo_test_pch)
    target_precompile_headers(${name} REUSE_FROM tessivo_test_pch)
    target_compile_options(${name} PRIVATE -Winvalid-pch)
    # A test includes its own moc output, which leaves this file empty: loading the header
    # would cost it more than the test saves.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  # PARTS <n>: n ctest entries <name>_<k>of<n>, the program given "part:<k>of<n>" (its share of the
  # rows), for a test whose rows take longer than a test may take as one entry.
  set(entries ${name})
  set(args "")
  if(ARG_PARTS)
    set(entries "")
    foreach(k RANGE 1 ${ARG_PARTS})
      list(APPEND entries ${name}_${k}of${ARG_PARTS})
    endforeach()
  endif()
  foreach(entry IN LISTS entries)
    if(ARG_PARTS)
      string(REGEX REPLACE "^.*_([0-9]+of[0-9]+)$" "part:\\1" args ${entry})
    endif()
    set(home ${CMAKE_BINARY_DIR}/test-home/${entry})
    add_test(NAME ${entry} COMMAND ${TESSIVO_FRESH_HOME} ${home}
      ${CMAKE_COMMAND} -E env
      --unset=HOME HOME=${home} XDG_CONFIG_HOME=${home}/config XDG_DATA_HOME=${home}/data
      XDG_CACHE_HOME=${home}/cache XDG_RUNTIME_DIR=${home}/runtime
      $<TARGET_FILE:${name}> ${args})
    set_tests_properties(${entry} PROPERTIES TIMEOUT ${TESSIVO_TEST_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TESSIVO_TEST_HOME=${home};LSAN_OPTIONS=suppressions=${TESSIVO_LSAN_SUPP}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1")
    tessivo_test_cost(${entry})
    tessivo_test_window(${entry} ${window_libs})
  endforeach()
endfunction()

# tessivo_test_folder(LIBS ...)
# One tessivo_test per tst_<name>.cpp of the current folder, each linked with LIBS. Per-test extras
# (compile definitions, more libraries) go on the target tst_<name> afterwards.
function(tessivo_test_folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    tessivo_test(${name} SOURCES ${source} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

# tessivo_embed_files(<target> NAME <name> PREFIX <prefix> DIR <dir> FILES <names...> [DEPENDS <outputs...>])
# Compiles the files of <dir> into Qt resources under ":<prefix>/<name of file>". The resource object
# goes on the link line of everything that links <target> (or its _xe variant), so its static
# registration is never dropped from the archive.
function(tessivo_embed_files target)
  cmake_parse_arguments(ARG "" "NAME;PREFIX;DIR" "FILES;DEPENDS" ${ARGN})
  set(body "<RCC>\n  <qresource prefix=\"${ARG_PREFIX}\">\n")
  foreach(f IN LISTS ARG_FILES)
    string(APPEND body "    <file>${f}</file>\n")
  endforeach()
  string(APPEND body "  </qresource>\n</RCC>\n")
  set(qrc ${ARG_DIR}/${ARG_NAME}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${body}")
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${ARG_NAME}.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt5::rcc --name ${ARG_NAME} --output ${cpp} ${qrc}
    DEPENDS ${qrc} ${ARG_DEPENDS}
    VERBATIM)
  add_library(${target}_${ARG_NAME} OBJECT ${cpp})
  target_link_libraries(${target}_${ARG_NAME} PRIVATE Qt5::Core)
  set_target_properties(${target}_${ARG_NAME} PROPERTIES AUTOMOC OFF)
  set(targets ${target})
  get_target_property(xe ${target} TESSIVO_XE_VARIANT)
  if(xe)
    list(APPEND targets ${xe})
  endif()
  foreach(t IN LISTS targets)
    target_link_libraries(${t} INTERFACE "$<TARGET_OBJECTS:${target}_${ARG_NAME}>")
    add_dependencies(${t} ${target}_${ARG_NAME})
  endforeach()
endfunction()

# tessivo_xe_variant(<library>...)
# An _xe variant of a helper library of the tests (not made by tessivo_library): its sources again,
# linked with the _xe variants of its libraries.
function(tessivo_xe_variant)
  foreach(t IN LISTS ARGN)
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(srcs ${t} SOURCES)
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(incs ${t} INTERFACE_INCLUDE_DIRECTORIES)
    set(abs_srcs)
    foreach(s IN LISTS srcs)
      get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${dir})
      list(APPEND abs_srcs ${abs})
    endforeach()
    tessivo_edition_libs(xe_libs ${libs})
    add_library(${t}_xe STATIC ${abs_srcs})
    target_link_libraries(${t}_xe PUBLIC ${xe_libs})
    if(incs)
      target_include_directories(${t}_xe PUBLIC ${incs})
    endif()
    set_property(TARGET ${t} PROPERTY TESSIVO_XE_VARIANT ${t}_xe)
  endforeach()
endfunction()

# tessivo_test_xe(<test>...)
# The test once more for TessivoXE as <test>_xe: the same sources, definitions and include
# folders, linked with the _xe variants of its libraries (which bring TESSIVO_EDITION_XE). Called
# after the test's own extras are set.
function(tessivo_test_xe)
  foreach(t IN LISTS ARGN)
    get_target_property(srcs ${t} SOURCES)
    get_target_property(libs ${t} LINK_LIBRARIES)
    get_target_property(defs ${t} COMPILE_DEFINITIONS)
    get_target_property(incs ${t} INCLUDE_DIRECTORIES)
    get_test_property(${t} TIMEOUT timeout)
    get_test_property(${t} LABELS labels)
    list(REMOVE_ITEM libs Qt5::Test)
    tessivo_edition_libs(xe_libs ${libs})
    set(window NO_WINDOW)
    if(labels AND "window" IN_LIST labels)
      set(window)
    endif()
    tessivo_test(${t}_xe ${window} SOURCES ${srcs} LIBS ${xe_libs})
    if(defs)
      target_compile_definitions(${t}_xe PRIVATE ${defs})
    endif()
    if(incs)
      target_include_directories(${t}_xe PRIVATE ${incs})
    endif()
    if(timeout)
      set_tests_properties(${t}_xe PROPERTIES TIMEOUT ${timeout})
    endif()
  endforeach()
endfunction()
