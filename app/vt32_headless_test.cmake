# Runs vt32 --headless --screenshot on a fresh copy of the sample list and checks what it says:
# the list window's title with the record count, a picture written, exit code 0. Without a list
# it shows the services window on its welcome screen, and the picture is written too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/config ${WORK}/registry ${WORK}/tmp)
file(COPY_FILE ${SAMPLE} ${WORK}/sample.dbf)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(ENV{VANTREL_REGISTRY} ${WORK}/registry)
set(ENV{TMPDIR} ${WORK}/tmp)
execute_process(COMMAND ${PROGRAM} --headless --screenshot ${WORK}/vt32.png ${WORK}/sample.dbf
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "vt32 ended with ${code}: ${err}")
endif()
if(NOT out MATCHES "list window: sample \\(12 records\\)")
  message(FATAL_ERROR "no list window titled \"sample (12 records)\"")
endif()
if(out MATCHES "box ")
  message(FATAL_ERROR "a box was shown")
endif()
if(NOT EXISTS ${WORK}/vt32.png OR NOT EXISTS ${WORK}/sample.RQ7)
  message(FATAL_ERROR "no picture or no settings file")
endif()

execute_process(COMMAND ${PROGRAM} --headless --screenshot ${WORK}/welcome.png
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "vt32 without a list ended with ${code}: ${err}")
endif()
if(NOT out MATCHES "services window: Serv_Welcome_Screen" OR out MATCHES "list window:")
  message(FATAL_ERROR "without a list the services window is not on its welcome screen")
endif()
if(NOT EXISTS ${WORK}/welcome.png)
  message(FATAL_ERROR "no picture of the welcome screen")
endif()

# Under a file-size limit the first open's settings file cannot be written whole: vt32 shows the
# failure and ends with 1 (not ended by the signal), and leaves no half-written settings file.
file(MAKE_DIRECTORY ${WORK}/limited)
file(COPY_FILE ${SAMPLE} ${WORK}/limited/sample.dbf)
execute_process(COMMAND sh -c "ulimit -f 4 && exec \"$0\" --headless \"$1\"" ${PROGRAM} ${WORK}/limited/sample.dbf
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}")
if(NOT code EQUAL 1)
  message(FATAL_ERROR "under a file-size limit vt32 ended with ${code} (1 expected): ${err}")
endif()
if(NOT out MATCHES "box \"Message\": OLE Failed on ")
  message(FATAL_ERROR "the failed write was not shown")
endif()
if(EXISTS ${WORK}/limited/sample.RQ7)
  message(FATAL_ERROR "a half-written settings file was left")
endif()
