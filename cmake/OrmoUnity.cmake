# Unity builds: each target compiles its sources in a few batches, one translation unit per
# batch, so the precompiled header is loaded and the shared templates are instantiated once a
# batch instead of once a file (a clean build takes half the processor time it took file by file).
#
# A file joins the batch its path hashes to: batch = hash(path) mod N, where N is the largest
# power of two that keeps about ORMO_UNITY_BATCH files a batch. As a target grows, N doubles and
# each batch splits in two; two files that never shared a batch never come to share one, so a
# new file can clash only with the files of its own batch, and the build of the change that adds
# it shows the clash.
#
# The files of one batch share one translation unit: their file-local names (an anonymous
# namespace's constants and helpers, a file-scope `using`) must differ. A file that keeps a name
# one of its batch-mates uses too is listed in ORMO_UNITY_SEPARATE (cmake/OrmoUnitySeparate.cmake)
# and joins a second round of batches, hashed otherwise; one that clashes there too is listed in
# ORMO_UNITY_ALONE, or has the source property SKIP_UNITY_BUILD_INCLUSION, and compiles on its
# own. -DORMO_UNITY=OFF builds every file on its own.

option(ORMO_UNITY "Compile each target's sources in batches" ON)
set(ORMO_UNITY_BATCH 16 CACHE STRING "Files a unity batch holds on average")
include(${CMAKE_CURRENT_LIST_DIR}/OrmoUnitySeparate.cmake)

# The largest power of two that is at most count / ORMO_UNITY_BATCH, at least 1.
function(_ormo_unity_batch_count count out)
  set(batches 1)
  math(EXPR limit "${count} / ${ORMO_UNITY_BATCH}")
  while(batches LESS_EQUAL limit)
    math(EXPR batches "${batches} * 2")
  endwhile()
  if(batches GREATER 1)
    math(EXPR batches "${batches} / 2")
  endif()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# Writes the batches `round`_N.cpp of `target` over `files` (and the moc output `mocs` in the
# first), `batches` of them, each file in the one its path hashes to (salted by the round after
# the first). The batch files name their sources by paths relative to themselves, so their text
# and the paths the compiler records are the same in every clone: the compiler cache serves a
# clone in another folder too.
function(_ormo_unity_write target round batches files mocs)
  get_target_property(bindir ${target} BINARY_DIR)
  set(outdir "${bindir}/ormo_unity/${target}")
  set(i 0)
  while(i LESS batches)
    set(text_${i} "/* Generated: one unity batch of ${target}. */\n")
    math(EXPR i "${i} + 1")
  endwhile()
  if(mocs)
    file(RELATIVE_PATH inc "${outdir}" "${mocs}")
    string(APPEND text_0 "#include \"${inc}\"\n")
    set_source_files_properties("${mocs}" TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON GENERATED ON)
  endif()
  foreach(path ${files})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    if(round STREQUAL "batch")
      string(MD5 hash "${rel}")
    else()
      string(MD5 hash "${round}:${rel}")
    endif()
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${batches}")
    file(RELATIVE_PATH inc "${outdir}" "${path}")
    string(APPEND text_${group} "#include \"${inc}\"\n")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  set(i 0)
  while(i LESS batches)
    file(CONFIGURE OUTPUT "${outdir}/${round}_${i}.cpp" CONTENT "${text_${i}}" @ONLY)
    target_sources(${target} PRIVATE "${outdir}/${round}_${i}.cpp")
    # Each included file is the main file of its own code, whose file-local types may be the
    # bases of its classes (a test's fixture).
    set_source_files_properties("${outdir}/${round}_${i}.cpp" TARGET_DIRECTORY ${target}
                                PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    math(EXPR i "${i} + 1")
  endwhile()
endfunction()

function(_ormo_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(first)
  set(second)
  set(count 0)
  set(count_later 0)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    if(IS_ABSOLUTE "${source}")
      set(path "${source}")
    else()
      set(path "${dir}/${source}")
    endif()
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    # A file that includes its own moc output keeps its own translation unit for the moc step;
    # so does one that includes the folders of the tree (build_paths.h, directly or through
    # kayit_isci_ortami.h), whose object differs from clone to clone: its batch-mates' would too.
    file(STRINGS "${path}" own_unit
         REGEX "^#include \"([^\"]*\\.moc|[^\"]*build_paths\\.h|[^\"]*kayit_isci_ortami\\.h)\"")
    if(rel IN_LIST ORMO_UNITY_ALONE OR rel IN_LIST ORMO_UNITY_SEPARATE)
      math(EXPR count_later "${count_later} + 1")
    endif()
    if(rel IN_LIST ORMO_UNITY_ALONE OR skip OR own_unit)
      continue()
    elseif(rel IN_LIST ORMO_UNITY_SEPARATE)
      list(APPEND second "${path}")
    else()
      list(APPEND first "${path}")
    endif()
  endforeach()
  # The moc output of the target's headers joins the first batch: on its own it would load the
  # precompiled header once more, for nothing when the target has no moc'd header.
  get_target_property(automoc ${target} AUTOMOC)
  set(mocs)
  if(automoc)
    get_target_property(bindir ${target} BINARY_DIR)
    set(mocs "${bindir}/${target}_autogen/mocs_compilation.cpp")
  endif()
  list(LENGTH first joining)
  if(mocs)
    math(EXPR joining "${joining} + 1")
  endif()
  if(joining GREATER 1)
    # The number of batches counts every file of the target, so that a file taken out of its
    # batch moves no other.
    _ormo_unity_batch_count(${count} batches)
    _ormo_unity_write(${target} batch ${batches} "${first}" "${mocs}")
  endif()
  # The files that clash with a batch-mate meet other files in a second round of batches,
  # hashed with another salt; their number counts the files that clash there too.
  list(LENGTH second joining)
  if(joining GREATER 1)
    _ormo_unity_batch_count(${count_later} batches)
    _ormo_unity_write(${target} later ${batches} "${second}" "")
  endif()
endfunction()

# Every target of the project's folders, from the top folder down.
function(ormo_unity_builds)
  if(NOT ORMO_UNITY)
    return()
  endif()
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      _ormo_unity_target(${target})
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
