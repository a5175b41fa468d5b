# Copies my.ui and data/ from the source tree into the program folder, leaving every file that
# is already there untouched, and makes the capture folder.
file(MAKE_DIRECTORY ${DST}/picture)
if(NOT EXISTS ${DST}/my.ui)
  file(COPY ${SRC}/my.ui DESTINATION ${DST})
endif()
file(GLOB_RECURSE shipped RELATIVE ${SRC}/data ${SRC}/data/*)
foreach(rel ${shipped})
  if(NOT EXISTS ${DST}/data/${rel})
    get_filename_component(sub ${rel} DIRECTORY)
    file(COPY ${SRC}/data/${rel} DESTINATION ${DST}/data/${sub})
  endif()
endforeach()
file(MAKE_DIRECTORY ${DST}/data)
