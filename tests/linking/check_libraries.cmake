# Fails, naming them, when PROGRAM loads shared libraries whose names match the regex REFUSED.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE listing ERROR_VARIABLE listing
                RESULT_VARIABLE status)
if(listing MATCHES "not a dynamic executable")
  return()  # linked whole: it loads nothing
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd could not list the libraries of ${PROGRAM}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(refused "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  string(REGEX REPLACE "[ \t].*" "" name "${line}")
  if(name MATCHES "${REFUSED}")
    list(APPEND refused ${name})
  endif()
endforeach()
if(refused)
  # CMake wraps long messages at spaces, so the report names the file, not its whole path.
  list(JOIN refused " " refused)
  get_filename_component(program_name ${PROGRAM} NAME)
  message(FATAL_ERROR "${program_name} loads ${refused}")
endif()
