# Copies each .dat of FROM into TO unless TO has it already.
file(GLOB built "${FROM}/*.dat")
foreach(file ${built})
  get_filename_component(name ${file} NAME)
  if(NOT EXISTS "${TO}/${name}")
    file(COPY ${file} DESTINATION ${TO})
    message(STATUS "Installed ${name}")
  endif()
endforeach()
