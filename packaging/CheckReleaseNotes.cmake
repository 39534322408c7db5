# The newest entries of the Debian changelog and of the AppStream releases name the project's
# version, so a new version cannot ship with old release notes.
file(STRINGS ${CHANGELOG} head LIMIT_COUNT 1)
string(REGEX MATCH "^quorbella \\(([^)]+)\\)" match "${head}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} starts with version '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" match "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is '${CMAKE_MATCH_1}', not ${VERSION}")
endif()
message(STATUS "release notes of ${VERSION} are in place")
