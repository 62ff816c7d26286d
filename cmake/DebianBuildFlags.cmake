# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening, as its own packages get it from dpkg-buildflags: fortified functions, stack protector,
# read-only relocations bound at start. Optimisation and debug information stay the build type's; fortifying
# needs an optimised build, and the sanitizers bring checks of their own.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
cmake_dependent_option(KESTRUM_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON
    "DPKG_BUILDFLAGS;NOT KESTRUM_SANITIZE;NOT KESTRUM_FUZZ;NOT CMAKE_BUILD_TYPE STREQUAL Debug" OFF)
if(NOT KESTRUM_HARDENING)
    return()
endif()

function(debian_build_flags variable output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
            ${DPKG_BUILDFLAGS} --get ${variable}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(REMOVE_ITEM flags -g -O2)
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(CPPFLAGS preprocessor)
debian_build_flags(CXXFLAGS compiler)
debian_build_flags(LDFLAGS linker)
add_compile_options(${preprocessor} ${compiler})
add_link_options(${linker})
