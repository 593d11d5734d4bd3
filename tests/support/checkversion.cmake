# Fails unless every place of the release that names Tarnvel's version names the build's own
# (VERSION) as the newest: the changelog, the metainfo's newest release and the tag its screenshots
# are taken from, and both manual pages. The Debian changelog is the packaging's, whose revisions
# may name versions of their own (a "~rc" before a release): tools/checkpackage checks it.
#   cmake -DVERSION=1.0.0 -DSOURCE=. -P tests/support/checkversion.cmake
cmake_minimum_required(VERSION 3.25)
set(places
  "CHANGELOG.md|^## ([^ ]+) "
  "data/io.github.tarnvel.Tarnvel.metainfo.xml|<release version=\"([^\"]+)\""
  "data/io.github.tarnvel.Tarnvel.metainfo.xml|/tarnvel/v([^/]+)/docs/"
  "data/tarnvel.1|\"Tarnvel ([^\"]+)\""
  "data/tarnvel-thumbnailer.1|\"Tarnvel ([^\"]+)\"")
foreach(place IN LISTS places)
  string(REPLACE "|" ";" place "${place}")
  list(GET place 0 file)
  list(GET place 1 pattern)
  file(STRINGS ${SOURCE}/${file} newest REGEX "${pattern}" LIMIT_COUNT 1) # the first is the newest
  string(REGEX MATCH "${pattern}" _ "${newest}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(SEND_ERROR "${file} names ${CMAKE_MATCH_1} as the newest version, the build ${VERSION}")
  endif()
endforeach()
