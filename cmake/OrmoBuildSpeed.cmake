# What keeps a clean build and a rebuild fast: the compiler cache, a fast linker and debug
# information that the linker does not have to copy.

# The compiler cache, through the launcher that gives it the settings the precompiled headers
# need (without them ccache refuses every compile that uses one).
option(ORMO_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(ORMO_CCACHE AND CCACHE_PROGRAM)
  set(launcher ${PROJECT_SOURCE_DIR}/cmake/ccache-launch.sh ${PROJECT_SOURCE_DIR} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()

# mold, else lld, else the system linker.
set(ORMO_LINKER "auto" CACHE STRING "Linker: auto, mold, lld or default")
if(ORMO_LINKER STREQUAL "auto")
  find_program(ORMO_MOLD mold)
  find_program(ORMO_LLD ld.lld)
  if(ORMO_MOLD)
    set(ORMO_LINKER mold)
  elseif(ORMO_LLD)
    set(ORMO_LINKER lld)
  endif()
endif()
if(ORMO_LINKER STREQUAL "mold" OR ORMO_LINKER STREQUAL "lld")
  add_link_options(-fuse-ld=${ORMO_LINKER})
endif()

# Debug information stays in .dwo files beside the objects: the linker handles only the code,
# and the debugger still finds every line. CI, whose objects nobody debugs, builds without it:
# its files compile a fifth faster.
option(ORMO_DEBUG_INFO "Debug builds carry debug information" ON)
option(ORMO_SPLIT_DWARF "Keep the debug information out of the linked programs" ON)
if(NOT ORMO_DEBUG_INFO)
  set(CMAKE_CXX_FLAGS_DEBUG "")
  set(CMAKE_C_FLAGS_DEBUG "")
elseif(ORMO_SPLIT_DWARF)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
endif()
