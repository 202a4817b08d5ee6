#!/bin/sh
# The launcher of a target's link rule: <python> includes.py <options> -- <command>...
# CMake puts it before each command of the rule; only a command that takes objects (the
# link, the archiver's) is worth the include check's interpreter. Any other (the removal of
# the old archive, its index) runs as it is.
for arg in "$@"; do
  case $arg in
    *.o|*.obj|@*) exec "$@" ;;
  esac
done
while [ $# -gt 0 ] && [ "$1" != "--" ]; do shift; done
[ $# -gt 0 ] && shift
exec "$@"
