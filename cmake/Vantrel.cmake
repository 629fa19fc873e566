# vantrel_library(<target> [SHARED] [SUBFOLDERS <folders...>] [LINKS <targets...>]
#                 [PACKAGES <pkg-config modules...>])
#   One library from the .cpp and .c files of the calling folder and of the subfolders named
#   (a folder grouped by subject is still one library; other subfolders, such as tests/, take
#   no part); the folder and each named subfolder are public include directories. LINKS names
#   only libraries declared before this one (see vantrel_note_links), so the layers point one way.
# A folder's tests/ holds one GoogleTest program, <target>_tests, registered with CTest.
function(vantrel_library target)
  cmake_parse_arguments(ARG "SHARED" "" "SUBFOLDERS;LINKS;PACKAGES" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(subfolder IN LISTS ARG_SUBFOLDERS)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder})
      message(FATAL_ERROR "vantrel_library(${target}): no subfolder ${subfolder}")
    endif()
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder})
  endforeach()
  set(patterns "")
  foreach(folder IN LISTS folders)
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.c)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(ARG_SHARED)
    add_library(${target} SHARED ${sources})
  elseif(sources)
    add_library(${target} STATIC ${sources})
  else()
    add_library(${target} INTERFACE)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${folders})
  if(ARG_LINKS)
    target_link_libraries(${target} ${scope} ${ARG_LINKS})
  endif()
  vantrel_note_links(${target} ${ARG_LINKS})
  foreach(module IN LISTS ARG_PACKAGES)
    string(MAKE_C_IDENTIFIER "pkg_${module}" var)
    if(NOT TARGET PkgConfig::${var})
      pkg_check_modules(${var} REQUIRED IMPORTED_TARGET GLOBAL ${module})
    endif()
    target_link_libraries(${target} ${scope} PkgConfig::${var})
  endforeach()
  vantrel_tests(${target})
endfunction()

# The folder's tests/*.cpp become <target>_tests; each test case is its own CTest test.
# Every test program runs with its own registry, configuration and temporary folders under the
# build tree (cmake/TestSandbox.cpp), so that no test ever touches the user's real settings.
function(vantrel_tests target)
  if(NOT VANTREL_TESTS)
    return()
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  set(sandbox ${CMAKE_BINARY_DIR}/test-sandbox/${target})
  file(MAKE_DIRECTORY ${sandbox}/config ${sandbox}/registry ${sandbox}/tmp)
  add_executable(${target}_tests ${test_sources} ${PROJECT_SOURCE_DIR}/cmake/TestSandbox.cpp)
  target_link_libraries(${target}_tests PRIVATE ${target} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${target}_tests PRIVATE
    VANTREL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VANTREL_TEST_SANDBOX_DIR="${sandbox}")
  gtest_discover_tests(${target}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()

# vantrel_fuzz_target(<name> <source> LINKS <targets...> CORPUS <folder>)
#   A fuzz target (an LLVMFuzzerTestOneInput). With clang it is a libFuzzer program, to be run
#   by hand (README, developer notes); with other compilers the entry point is built into the
#   replay program of cmake/FuzzReplay.cpp. Either way the test command replays the seed corpus
#   once, in a sandbox of its own, so a target that stops compiling or aborts on a seed fails.
function(vantrel_fuzz_target name source)
  cmake_parse_arguments(ARG "" "CORPUS" "LINKS" ${ARGN})
  if(NOT VANTREL_TESTS)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(replay -runs=0 ${ARG_CORPUS})
  else()
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/cmake/FuzzReplay.cpp)
    set(replay ${ARG_CORPUS})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  set(sandbox ${CMAKE_BINARY_DIR}/test-sandbox/${name})
  file(MAKE_DIRECTORY ${sandbox}/config ${sandbox}/registry ${sandbox}/tmp)
  add_test(NAME ${name}_replay COMMAND ${name} ${replay})
  set_tests_properties(${name}_replay PROPERTIES TIMEOUT 120
    ENVIRONMENT "TMPDIR=${sandbox}/tmp;XDG_CONFIG_HOME=${sandbox}/config;VANTREL_REGISTRY=${sandbox}/registry")
endfunction()

# Layers point one way: a library links only libraries declared before it. Each declaration
# notes the links that name no target yet; once the whole tree is read, a noted name that has
# become a target is a library declared later, and the configure fails naming both. Names
# that never become targets (system libraries such as dl) are outside the layers.
function(vantrel_note_links target)
  foreach(link IN LISTS ARGN)
    if(NOT TARGET ${link})
      set_property(GLOBAL APPEND PROPERTY VANTREL_FORWARD_LINKS "${target}|${link}")
    endif()
  endforeach()
  get_property(armed GLOBAL PROPERTY VANTREL_LAYER_CHECK_ARMED)
  if(NOT armed)
    set_property(GLOBAL PROPERTY VANTREL_LAYER_CHECK_ARMED TRUE)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vantrel_check_layers)
  endif()
endfunction()

function(vantrel_check_layers)
  get_property(forward_links GLOBAL PROPERTY VANTREL_FORWARD_LINKS)
  set(faults "")
  foreach(noted IN LISTS forward_links)
    string(REPLACE "|" ";" noted "${noted}")
    list(GET noted 0 library)
    list(GET noted 1 later)
    if(NOT TARGET ${later})
      continue()
    endif()
    string(APPEND faults "\n  ${library} links ${later}, which is declared after it")
  endforeach()
  if(faults)
    message(FATAL_ERROR "Layer order: a library links only libraries declared before it:${faults}")
  endif()
endfunction()
