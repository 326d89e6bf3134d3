# The layers of the program as static libraries. A core library holds record layers and
# services: Qt Core and Sql only, never Widgets. A windows library holds the windows of an area
# and stands on its core library. Each library takes the sources of the folders it names
# (not their subfolders), so the folder tree shows the layers.

add_library(ormo_qt_core INTERFACE)
target_link_libraries(ormo_qt_core INTERFACE Qt6::Core Qt6::Sql)
add_library(ormo_qt_widgets INTERFACE)
target_link_libraries(ormo_qt_widgets INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql
                                                Qt6::PrintSupport)

# Our own code builds without warnings, a name hiding another of its scope and an override left
# unmarked included.
set(ORMO_WARNINGS -Wall -Wextra -Wshadow -Wsuggest-override)
if(ORMO_WERROR)
  list(APPEND ORMO_WARNINGS -Werror)
endif()

# The headers of the precompiled header of each kind of library.
set(ORMO_CORE_PCH_HEADERS
    <QString> <QStringList> <QVariant> <QList> <QDate> <QDateTime> <QDebug>
    <QSqlDatabase> <QSqlQuery> <QSqlError> <QSqlRecord>
    <memory> <vector> <functional> <optional> <stdexcept>)
set(ORMO_WINDOWS_PCH_HEADERS
    ${ORMO_CORE_PCH_HEADERS}
    <QWidget> <QDialog> <QLabel> <QPushButton> <QVBoxLayout> <QHBoxLayout>)

# One precompiled header per kind, made by the first target of that kind (named by the global
# property) and reused by the others.
function(_ormo_pch target property)
  get_property(pch_target GLOBAL PROPERTY ${property})
  if(NOT pch_target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${property} ${target})
  else()
    target_precompile_headers(${target} REUSE_FROM ${pch_target})
  endif()
endfunction()

set(ORMO_AREA_CORE_GUARD_DIR ${CMAKE_BINARY_DIR}/area_core_guard)
file(WRITE ${ORMO_AREA_CORE_GUARD_DIR}/shell/core/process_values.h
     "#error \"an area core library reads its session from its connection (shell/core/oturum.h), "
     "not from process_values.h\"\n")

function(_ormo_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_ormo_library name kind)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  _ormo_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTORCC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ORMO_WARNINGS})
  target_link_libraries(${name} PUBLIC ormo_qt_${kind} ${ARG_LINKS})
  if(kind STREQUAL "core")
    set_property(GLOBAL APPEND PROPERTY ORMO_CORE_LIBRARIES ${name})
    # An area's core library (src/ outside the shell) takes its session from its connection:
    # there the process-wide values' header is one that refuses to compile (searched before the
    # sources, so it is what any include of it finds, through another header too).
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/src/" in_src)
    if(in_src EQUAL 0 AND NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/src/shell")
      target_include_directories(${name} BEFORE PRIVATE ${ORMO_AREA_CORE_GUARD_DIR})
    endif()
    _ormo_pch(${name} ORMO_CORE_PCH_TARGET ${ORMO_CORE_PCH_HEADERS})
  else()
    _ormo_pch(${name} ORMO_WINDOWS_PCH_TARGET ${ORMO_WINDOWS_PCH_HEADERS})
  endif()
endfunction()

function(ormo_core_library name)
  _ormo_library(${name} core ${ARGN})
endfunction()

function(ormo_windows_library name)
  _ormo_library(${name} widgets ${ARGN})
endfunction()

# Every target a target links, directly or through others.
function(_ormo_link_closure target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(ilinks ${target} INTERFACE_LINK_LIBRARIES)
  foreach(l ${links} ${ilinks})
    if(TARGET ${l} AND NOT l IN_LIST seen)
      list(APPEND seen ${l})
      _ormo_link_closure(${l} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The build refuses a core library that reaches Qt Widgets.
function(ormo_check_core_libraries)
  get_property(core_libraries GLOBAL PROPERTY ORMO_CORE_LIBRARIES)
  foreach(lib ${core_libraries})
    set(closure)
    _ormo_link_closure(${lib} closure)
    foreach(forbidden Qt6::Widgets Qt6::PrintSupport Qt6::Gui ormo_qt_widgets)
      if(forbidden IN_LIST closure)
        message(FATAL_ERROR "core library ${lib} links ${forbidden}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Sets the precompiled header of a program to the one of its kind.
function(ormo_program_pch target kind)
  if(kind STREQUAL "core")
    get_property(pch_target GLOBAL PROPERTY ORMO_CORE_PCH_TARGET)
  else()
    get_property(pch_target GLOBAL PROPERTY ORMO_WINDOWS_PCH_TARGET)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch_target})
endfunction()

# Sets the precompiled header of a test program or test library to the one of its kind, which
# adds GoogleTest (and, for the windows, Qt Test and the widgets the tests drive) to the
# program's headers. The first target of a kind must link GoogleTest.
function(ormo_test_pch target kind)
  if(kind STREQUAL "core")
    _ormo_pch(${target} ORMO_CORE_TEST_PCH_TARGET ${ORMO_CORE_PCH_HEADERS} <gtest/gtest.h>)
  else()
    _ormo_pch(${target} ORMO_WINDOWS_TEST_PCH_TARGET ${ORMO_WINDOWS_PCH_HEADERS}
              <gtest/gtest.h> <QTest> <QApplication> <QLineEdit> <QComboBox>)
  endif()
endfunction()
