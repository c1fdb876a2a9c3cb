# Lays the compiled databases into the application folder. A missing file is
# copied; an existing bank gets the newer questions with the learner's marks
# kept; the user database, once there, is never touched.
file(GLOB built "${FROM}/*.dat")
foreach(file ${built})
  get_filename_component(name ${file} NAME)
  if(NOT EXISTS "${TO}/${name}")
    file(COPY ${file} DESTINATION ${TO})
    message(STATUS "Installed ${name}")
  elseif(NOT name STREQUAL "transt.dat")
    execute_process(COMMAND ${BANKC} upgrade ${file} ${TO}/${name} RESULT_VARIABLE failed)
    if(failed)
      message(WARNING "${name} could not be brought up to date; the old file is kept")
    endif()
  endif()
endforeach()
