# Installs the accessibility checker the web tests run, exactly as the lock
# file pins it, into DESTINATION:
#   cmake -DSOURCE=<this folder> -DDESTINATION=<folder> -P install.cmake
# Without npm, or without its registry, it says so and the checker's test skips.
find_program(npm NAMES npm)
if(NOT npm)
  message("Skipped: no npm here (Debian's npm installs it)")
  return()
endif()
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${DESTINATION})
execute_process(COMMAND ${npm} ci --no-audit --no-fund --ignore-scripts --loglevel=error
                WORKING_DIRECTORY ${DESTINATION} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message("Skipped: npm could not install the checker (status ${status})")
endif()
