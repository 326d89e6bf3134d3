# Unity builds: each target compiles its sources in a few batches, one translation unit per
# batch, so the precompiled header is loaded and the shared templates are instantiated once a
# batch instead of once a file (a clean build takes a third of the processor time).
#
# A file joins the batch its path hashes to: batch = hash(path) mod N, where N is the largest
# power of two that keeps about ORMO_UNITY_BATCH files a batch. As a target grows, N doubles and
# each batch splits in two; two files that never shared a batch never come to share one, so a
# new file can clash only with the files of its own batch, and the build of the change that adds
# it shows the clash.
#
# The files of one batch share one translation unit: their file-local names (an anonymous
# namespace's constants and helpers, a file-scope `using`) must differ. A file that must keep a
# clashing name compiles on its own when it is listed in cmake/OrmoUnitySeparate.cmake or has
# the source property SKIP_UNITY_BUILD_INCLUSION. -DORMO_UNITY=OFF builds every file on its own.

option(ORMO_UNITY "Compile each target's sources in batches" ON)
set(ORMO_UNITY_BATCH 8 CACHE STRING "Files a unity batch holds on average")
include(${CMAKE_CURRENT_LIST_DIR}/OrmoUnitySeparate.cmake)

function(_ormo_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(batched)
  set(count 0)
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
    # A file that includes its own moc output keeps its own translation unit for the moc step.
    file(STRINGS "${path}" own_moc REGEX "^#include \"[^\"]*\\.moc\"")
    if(rel IN_LIST ORMO_UNITY_SEPARATE OR skip OR own_moc)
      continue()
    endif()
    list(APPEND batched "${path}")
  endforeach()
  # The number of batches counts the files that compile on their own too, so that taking one
  # out of its batch moves no other file.
  list(LENGTH batched joining)
  if(joining LESS 2)
    return()
  endif()
  set(batches 1)
  math(EXPR limit "${count} / ${ORMO_UNITY_BATCH}")
  while(batches LESS_EQUAL limit)
    math(EXPR batches "${batches} * 2")
  endwhile()
  if(batches GREATER 1)
    math(EXPR batches "${batches} / 2")
  endif()
  # The batch files name their sources by paths relative to themselves, so their text and the
  # paths the compiler records are the same in every clone: the compiler cache serves a clone in
  # another folder too.
  get_target_property(bindir ${target} BINARY_DIR)
  set(outdir "${bindir}/ormo_unity/${target}")
  set(i 0)
  while(i LESS batches)
    set(text_${i} "/* Generated: one unity batch of ${target}. */\n")
    math(EXPR i "${i} + 1")
  endwhile()
  foreach(path ${batched})
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    string(MD5 hash "${rel}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${batches}")
    file(RELATIVE_PATH inc "${outdir}" "${path}")
    string(APPEND text_${group} "#include \"${inc}\"\n")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  set(i 0)
  while(i LESS batches)
    file(CONFIGURE OUTPUT "${outdir}/batch_${i}.cpp" CONTENT "${text_${i}}" @ONLY)
    target_sources(${target} PRIVATE "${outdir}/batch_${i}.cpp")
    # Each included file is the main file of its own code, whose file-local types may be the
    # bases of its classes (a test's fixture).
    set_source_files_properties("${outdir}/batch_${i}.cpp" TARGET_DIRECTORY ${target}
                                PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    math(EXPR i "${i} + 1")
  endwhile()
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
