# vantrel_resources(<target> <script.rc> [FUNCTION <name>])
#   Compiles a resource script at build time into C++ added to <target>. The generated
#   header <script>_resources.h declares <name>(HINSTANCE module = nullptr), by default
#   register_<script>_resources, which the program calls once to make the resources
#   available to LoadStringA, DialogBoxParamA, LoadMenuA, ... Registration is explicit so
#   that a static library never drops it.
#   A target may compile several scripts; the build then checks that no two of them define the
#   same resource, and a clash stops it with both scripts named.
function(vantrel_resources target script)
  cmake_parse_arguments(ARG "" "FUNCTION" "" ${ARGN})
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(name ${script} NAME_WE)
  string(MAKE_C_IDENTIFIER ${name} identifier)
  if(NOT ARG_FUNCTION)
    set(ARG_FUNCTION register_${identifier}_resources)
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/resources_${target})
  set(source ${out_dir}/${identifier}_resources.cpp)
  set(header ${out_dir}/${identifier}_resources.h)
  file(MAKE_DIRECTORY ${out_dir})
  add_custom_command(
    OUTPUT ${source} ${header}
    COMMAND vantrel_rc ${script_path} ${source} ${header} ${ARG_FUNCTION} ${out_dir}/${identifier}_resources.d
    DEPENDS vantrel_rc ${script_path}
    DEPFILE ${out_dir}/${identifier}_resources.d
    COMMENT "Compiling resources ${name}.rc"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${out_dir})
  else()
    target_include_directories(${target} PUBLIC ${out_dir})
  endif()
  target_link_libraries(${target} PRIVATE platform_win32)

  get_property(scripts TARGET ${target} PROPERTY VANTREL_RESOURCE_SCRIPTS)
  list(APPEND scripts ${script_path})
  set_property(TARGET ${target} PROPERTY VANTREL_RESOURCE_SCRIPTS ${scripts})
  list(LENGTH scripts count)
  if(count GREATER 1)
    # Each further script adds a check over all the scripts so far; the last one covers them all.
    set(stamp ${out_dir}/clash_check_${count}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND vantrel_rc --check-clashes ${stamp} ${scripts}
      DEPENDS vantrel_rc ${scripts}
      COMMENT "Checking the resource scripts of ${target} for clashing ids"
      VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
  endif()
endfunction()
