# Fails unless every place that names Tarnvel's version names the build's own (VERSION) as the
# newest release: the changelog, the Debian changelog's upstream part (where the tree has the
# packaging: a release's tarball leaves it out), the metainfo's newest release and the tag its
# screenshots are taken from, and both manual pages.
#   cmake -DVERSION=1.0.0 -DSOURCE=. -P tests/support/checkversion.cmake
cmake_minimum_required(VERSION 3.25)
set(places
  "CHANGELOG.md|^## ([^ ]+) "
  "debian/changelog|^tarnvel \\(([^-)]+)-[^)]+\\)"
  "data/io.github.tarnvel.Tarnvel.metainfo.xml|<release version=\"([^\"]+)\""
  "data/io.github.tarnvel.Tarnvel.metainfo.xml|/tarnvel/v([^/]+)/docs/"
  "data/tarnvel.1|\"Tarnvel ([^\"]+)\""
  "data/tarnvel-thumbnailer.1|\"Tarnvel ([^\"]+)\"")
foreach(place IN LISTS places)
  string(REPLACE "|" ";" place "${place}")
  list(GET place 0 file)
  list(GET place 1 pattern)
  if(file STREQUAL "debian/changelog" AND NOT EXISTS ${SOURCE}/${file})
    continue()
  endif()
  file(STRINGS ${SOURCE}/${file} newest REGEX "${pattern}" LIMIT_COUNT 1) # the first is the newest
  string(REGEX MATCH "${pattern}" _ "${newest}")
  # A Debian version may add an epoch ("1:") and a repack's suffix ("+ds", "~") to the upstream one.
  set(found "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^[0-9]+:|[+~].*$" "" named "${found}")
  if(NOT named STREQUAL VERSION)
    message(SEND_ERROR "${file} names ${found} as the newest version, the build ${VERSION}")
  endif()
endforeach()
