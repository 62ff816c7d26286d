# SPDX-License-Identifier: GPL-3.0-or-later
# The frame pictures beside the program: how many there are comes from the one header that numbers them, and
# they are drawn by the art tool, built for the building machine when the program is built for another.
include_guard(GLOBAL)

file(STRINGS ${PROJECT_SOURCE_DIR}/app/FrameNumbers.h last_frame_line REGEX "StandingWaterLast = [0-9]+;")
# The number after the name: the type before it has digits of its own.
string(REGEX MATCH "StandingWaterLast = ([0-9]+)" last_frame_match "${last_frame_line}")
set(KESTRUM_LAST_FRAME "${CMAKE_MATCH_1}")
if(NOT KESTRUM_LAST_FRAME)
    message(FATAL_ERROR "app/FrameNumbers.h no longer says which frame is the last")
endif()
math(EXPR frame_count "${KESTRUM_LAST_FRAME} + 1")
# Also for the folders of tests, which the guard above keeps from reading this again.
set(KESTRUM_FRAME_COUNT ${frame_count} CACHE INTERNAL "How many frame pictures there are")

# Draws Pictures/0.bmp … beside the program (in the build's folder, or the folder after BESIDE) with the tool (a
# file, built by the targets after DEPENDS), as the target `frames`, and names the folder in KESTRUM_PICTURES_DIR.
function(kestrum_draw_pictures tool)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BESIDE" "DEPENDS")
    if(NOT arg_BESIDE)
        set(arg_BESIDE ${CMAKE_BINARY_DIR})
    endif()
    set(pictures_dir ${arg_BESIDE}/Pictures)
    set(KESTRUM_PICTURES_DIR ${pictures_dir} CACHE INTERNAL "Frame pictures beside the executable")
    set(frame_files)
    foreach(n RANGE 0 ${KESTRUM_LAST_FRAME})
        list(APPEND frame_files ${pictures_dir}/${n}.bmp)
    endforeach()
    add_custom_command(
        OUTPUT ${frame_files}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp
            ${tool} ${pictures_dir}
        DEPENDS ${arg_DEPENDS}
        COMMENT "Drawing the ${KESTRUM_FRAME_COUNT} frame pictures"
        VERBATIM
    )
    add_custom_target(frames ALL DEPENDS ${frame_files})
endfunction()

# For a program built for another machine: the art tool, which needs Qt, built for this one as a project of its
# own; then the pictures drawn with it, where BESIDE says.
function(kestrum_draw_pictures_with_host_tool)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "BESIDE" "")
    include(ExternalProject)
    set(tool_dir ${CMAKE_BINARY_DIR}/frames-tool)
    set(tool ${tool_dir}/art/kestrum_frames)
    ExternalProject_Add(frames_tool
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/art/host
        BINARY_DIR ${tool_dir}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DKESTRUM_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${tool_dir} --target kestrum_frames
        BUILD_BYPRODUCTS ${tool}
        INSTALL_COMMAND ""
        # The tool's own build knows when the art changed; the pictures are drawn again only when the tool did.
        BUILD_ALWAYS ON
    )
    kestrum_draw_pictures(${tool} BESIDE "${arg_BESIDE}" DEPENDS ${tool} frames_tool)
endfunction()
