# The configure-time layer check: tiny projects declare two libraries through vantrel_library,
# one linking the other. Declared in link order they configure; the other way round the
# configure fails, and its message names both libraries.
# Run as: cmake -DVANTREL_CMAKE=<cmake/Vantrel.cmake> -DWORK=<scratch folder> -P layer_order_test.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var VANTREL_CMAKE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "layer_order_test: ${var} is not set")
  endif()
endforeach()

# Each case: its name, the two libraries in declaration order ("library:links"), whether the
# configure passes.
set(cases
  "in_order|layer_low:|layer_high:layer_low|PASS"
  "later_link|layer_high:layer_low|layer_low:|FAIL"
  "outside_name|layer_low:dl|layer_high:layer_low|PASS")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 first)
  list(GET case 2 second)
  list(GET case 3 expected)
  set(project ${WORK}/${name}/source)
  file(REMOVE_RECURSE ${WORK}/${name})
  set(body "cmake_minimum_required(VERSION 3.25)\nproject(${name} NONE)\nset(VANTREL_TESTS OFF)\ninclude(${VANTREL_CMAKE})\n")
  foreach(declaration ${first} ${second})
    string(REPLACE ":" ";" declaration "${declaration}")
    list(GET declaration 0 library)
    list(LENGTH declaration parts)
    set(links "")
    if(parts GREATER 1)
      list(GET declaration 1 links)
    endif()
    file(MAKE_DIRECTORY ${project}/${library})
    if(links)
      file(WRITE ${project}/${library}/CMakeLists.txt "vantrel_library(${library} LINKS ${links})\n")
    else()
      file(WRITE ${project}/${library}/CMakeLists.txt "vantrel_library(${library})\n")
    endif()
    string(APPEND body "add_subdirectory(${library})\n")
  endforeach()
  file(WRITE ${project}/CMakeLists.txt "${body}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${WORK}/${name}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "PASS" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: the configure failed:\n${output}")
    math(EXPR failures "${failures} + 1")
  elseif(expected STREQUAL "FAIL")
    if(result EQUAL 0)
      message(SEND_ERROR "${name}: a library linking a later one configured")
      math(EXPR failures "${failures} + 1")
    elseif(NOT output MATCHES "layer_high links layer_low, which is declared after it")
      message(SEND_ERROR "${name}: the failure does not name both libraries:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "layer_order_test: ${failures} case(s) failed")
endif()
