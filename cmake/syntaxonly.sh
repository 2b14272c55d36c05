#!/bin/sh
# The compiler launcher of the <lib>_names targets (cmake/TessivoHelpers.cmake). Their compile
# command holds -fsyntax-only: the compiler reads the sources and checks their names and types but
# writes no object. This runs that command, then leaves an empty file at its -o, so that the build
# tool finds the output it expects and runs the check again only when a source or header changes.
"$@" || exit $?
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    : >"$2" || exit $?
    exit 0
  fi
  shift
done
