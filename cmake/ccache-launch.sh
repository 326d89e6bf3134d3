#!/bin/sh
# Runs a compile through ccache with the settings the project's precompiled headers need:
#   ccache-launch.sh SOURCE_ROOT CCACHE COMPILER ARGS...
# The precompiled header is given with -include, so ccache can use it once it is told not to
# look at the header's defines and time stamps; paths under the source root are hashed as
# relative paths and the build folder is left out of the hash, so a second clone of the same
# sources in another folder reuses the objects of the first. The hash of each header is kept by
# its inode and time stamp: every file of a target includes the same precompiled header, over
# a hundred megabytes that would be read and hashed again for each of them. The cache may grow
# to 10 GB (unless CCACHE_MAXSIZE says otherwise): the builds of a day's several worktrees must
# not push out the objects of the last CI run.
root="$1"
ccache="$2"
shift 2
CCACHE_BASEDIR="$root" \
  CCACHE_NOHASHDIR=true \
  CCACHE_INODECACHE=true \
  CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}" \
  CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime" \
  exec "$ccache" "$@"
