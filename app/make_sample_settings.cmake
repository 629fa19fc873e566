# Makes the sample list's settings file with the program's own automatic matching: vt32 opens a
# copy of the sample, with "Run Auto-Format on new files" set in a registry of its own, and the
# rules beside it map the fields. The list and its settings file land in FOLDER, for scripts/run.
file(REMOVE_RECURSE ${FOLDER} ${FOLDER}-registry)
file(MAKE_DIRECTORY ${FOLDER} ${FOLDER}-registry)
file(COPY_FILE ${SAMPLE} ${FOLDER}/sample.dbf)
file(WRITE ${FOLDER}-registry/user "; Vantrel registry store, format 1\n"
     "[Software\\Quillon Data\\VT32\\System Program Options]\n\"AutoFormat\" dword 0x00000001\n")
set(ENV{VANTREL_REGISTRY} ${FOLDER}-registry)
execute_process(COMMAND ${PROGRAM} --headless ${FOLDER}/sample.dbf
  WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
file(REMOVE_RECURSE ${FOLDER}-registry)
if(NOT code EQUAL 0 OR out MATCHES "box " OR NOT EXISTS ${FOLDER}/sample.RQ7)
  message(FATAL_ERROR "the sample's settings file was not made (${code}): ${out} ${err}")
endif()
