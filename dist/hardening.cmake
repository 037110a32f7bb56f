# The game as Debian builds its packages: the flags of dpkg-buildflags with every hardening
# feature on (fortified string and memory functions, a strong stack protector, read-only
# relocations bound at start-up). Its -O2 stands in for the build type's optimisation, as in a
# package build; only the debug information and the build folder's own path are left out.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (Debian package dpkg-dev) not found: building without hardening")
    return()
endif()

function(dunvik_build_flags kind out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-ffile-prefix-map=|^-g$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

dunvik_build_flags(CPPFLAGS hardening_cpp)
dunvik_build_flags(CXXFLAGS hardening_cxx)
dunvik_build_flags(LDFLAGS hardening_ld)
add_compile_options(${hardening_cpp} ${hardening_cxx})
add_link_options(${hardening_ld})

# Debian 12's dpkg-buildflags leaves out two features that its hardening-check asks for (later
# releases add them to hardening=+all): stack clash protection and control-flow protection.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "dunvik_has${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported} AND NOT flag IN_LIST hardening_cxx)
        add_compile_options(${flag})
    endif()
endforeach()
