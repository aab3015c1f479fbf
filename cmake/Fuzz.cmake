# The fuzz targets, one a file in tests/fuzz/. Built with QIV_FUZZ they are libFuzzer programs (scripts/fuzz runs
# them); in the checked build the same code replays the committed corpus of each, so that what fuzzing once found
# stays mended.

# The targets know nothing of GoogleTest, whose precompiled headers want its definitions.
set(QIV_PRECOMPILED qiv_headers)
qiv_sources(fuzz_support tests/fuzz/support)
list(FILTER fuzz_support EXCLUDE REGEX "/(Replay\\.cpp|Seeds\\.cpp|seeds/)")
# The hostile peer of the journeys, which the windows target sends as well, and the lying pictures of their seeds.
add_library(qiv_fuzz_support STATIC ${fuzz_support} tests/support/HostileReplies.cpp tests/support/LyingPictures.cpp)
qiv_configure(qiv_fuzz_support qiv_harness)

# A folder whose code the coverage build counts (scripts/fuzz coverage). Only its files are instrumented, so that the
# rest of the build is the fuzz build's own, and its objects come from the same cache.
set(QIV_COVERAGE "" CACHE STRING "The folder whose coverage the fuzz targets count, as src/windows")
if(QIV_COVERAGE)
    file(GLOB_RECURSE covered CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${QIV_COVERAGE}/*.cpp)
    set_source_files_properties(${covered} PROPERTIES COMPILE_OPTIONS "-fprofile-instr-generate;-fcoverage-mapping")
endif()

file(GLOB fuzz_targets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/fuzz ${PROJECT_SOURCE_DIR}/tests/fuzz/*.cpp)
foreach(source IN LISTS fuzz_targets)
    cmake_path(GET source STEM name)
    if(QIV_FUZZ)
        add_executable(qiv-fuzz-${name} tests/fuzz/${source})
        target_link_options(qiv-fuzz-${name} PRIVATE -fsanitize=fuzzer $<$<BOOL:${QIV_COVERAGE}>:-fprofile-instr-generate>)
    else()
        add_executable(qiv-fuzz-${name} tests/fuzz/${source} tests/fuzz/support/Replay.cpp)
        set(corpus ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name})
        if(name STREQUAL "windows")
            # Each of its seeds plays the game for a while, so the seeds are shared out among tests that run side by
            # side.
            foreach(share RANGE 5)
                add_test(NAME fuzz.${name}.${share} COMMAND qiv-fuzz-${name} --share ${share}/6 ${corpus})
                set_tests_properties(fuzz.${name}.${share} PROPERTIES TIMEOUT 300)
            endforeach()
        else()
            add_test(NAME fuzz.${name} COMMAND qiv-fuzz-${name} ${corpus})
            set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300)
        endif()
    endif()
    qiv_configure(qiv-fuzz-${name} qiv_fuzz_support)
    add_dependencies(qiv-fuzz-${name} content)
endforeach()

# Writes the seeds of the corpus from the sample content and from what the development server sends.
if(QIV_CHECK)
    qiv_program(qiv-fuzz-seeds tests/fuzz/support/Seeds.cpp tests/fuzz/support/seeds/*.cpp LINK qiv_fuzz_support)
endif()
