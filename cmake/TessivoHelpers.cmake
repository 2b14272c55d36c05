# Shared helpers for the library folders, the tests, the fuzz targets and the benchmarks.

# tessivo_library(<name> SOURCES ... [LIBS ...] [INCLUDE_ROOT <dir>])
# One static library per source folder; the folder's parent (src/ or src/Lib) is the include root
# unless INCLUDE_ROOT names another.
function(tessivo_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/..)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}
    ${ARG_INCLUDE_ROOT})
  if(ARG_LIBS)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  endif()
endfunction()

set(TESSIVO_TEST_COMMON ${CMAKE_CURRENT_LIST_DIR}/../tests/common)
set(TESSIVO_LSAN_SUPP ${CMAKE_CURRENT_LIST_DIR}/../tests/lsan.supp)

# tessivo_test(<name> SOURCES ... LIBS ...)
# A QtTest executable run by ctest with a private config/data home, offscreen Qt and the sanitizer options.
# A second call for a test already registered (by tessivo_test_folder) adds its libraries only.
function(tessivo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${TESSIVO_TEST_COMMON})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env
    --unset=HOME HOME=${home} XDG_CONFIG_HOME=${home}/config XDG_DATA_HOME=${home}/data
    XDG_CACHE_HOME=${home}/cache XDG_RUNTIME_DIR=${home}/runtime
    $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED test-home
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;TESSIVO_TEST_HOME=${home};LSAN_OPTIONS=suppressions=${TESSIVO_LSAN_SUPP}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1")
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
# goes on the link line of everything that links <target>, so its static registration is never
# dropped from the archive.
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
  target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${target}_${ARG_NAME}>")
  add_dependencies(${target} ${target}_${ARG_NAME})
endfunction()
