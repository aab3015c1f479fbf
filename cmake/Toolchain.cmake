# Compiler settings, and the functions that make a target out of folders.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Thin archives: the libraries never leave the build folder, so copying their objects would be wasted time.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Position-independent throughout, since the same objects go into libqivgame.so.
add_compile_options(-fPIC -fno-semantic-interposition -pthread -Wall -Wextra -Wno-missing-field-initializers)
add_link_options(-pthread)

add_library(qiv_checks INTERFACE)
if(QIV_CHECK)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_compile_options(qiv_checks INTERFACE -Werror ${sanitizers})
    target_compile_definitions(qiv_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(qiv_checks INTERFACE ${sanitizers})
elseif(QIV_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main. The warnings are
    # those of another compiler, so they are the checked build's to judge.
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_compile_options(qiv_checks INTERFACE ${sanitizers} -fsanitize=fuzzer-no-link)
    target_compile_definitions(qiv_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(qiv_checks INTERFACE ${sanitizers})
endif()

set(QIV_COMMON_HEADERS <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <ranges> <set> <source_location> <span> <string> <string_view>
    <thread> <unordered_map> <variant> <vector> <fmt/format.h>)

# A target that only precompiles the headers given after its name, for other targets to reuse.
function(qiv_precompiled name)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE qiv_checks fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Every source file under the given folders, apart from the programs' entry points.
function(qiv_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(qiv_configure name)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC qiv_checks fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${QIV_PRECOMPILED})
endfunction()

function(qiv_library name)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;LINK" ${ARGN})
    qiv_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    qiv_configure(${name} ${arg_LINK})
endfunction()

function(qiv_program name)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    qiv_configure(${name} ${arg_LINK})
    add_dependencies(${name} content)
endfunction()
