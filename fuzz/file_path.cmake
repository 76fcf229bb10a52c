# SPDX-License-Identifier: MIT
# The file family's name and stream helpers (corpus: fuzz/corpus/file_path), built from their
# sources alone: they need neither the engine nor a file system.
set(_file_dir ${PROJECT_SOURCE_DIR}/lib/file)
zeb_add_fuzz_target(file_path
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/file_path.cpp
    ${_file_dir}/backslash_path.cpp
    ${_file_dir}/ZEB_Extract_Filename_only.cpp
    ${_file_dir}/ZEB_Get_FileExtension.cpp
    ${_file_dir}/ZEB_change_extension.cpp
    ${_file_dir}/ZEB_Get_FileLength.cpp
    ${_file_dir}/ZEB_Get_File_val_cap.cpp
  LIBS zeb_lib_headers zeb_common)
