# One test program for each folder of tests/.

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

qiv_program(qiv-controls tests/programs/controls.cpp LINK qiv_game)
find_package(X11 REQUIRED)
qiv_program(qiv-close-window tests/programs/close-window.cpp LINK X11::X11)

qiv_precompiled(qiv_test_headers ${QIV_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(qiv_test_headers PRIVATE GTest::gmock)
set(QIV_PRECOMPILED qiv_test_headers)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/fixtures ${PROJECT_BINARY_DIR}/fixtures SYMBOLIC)
qiv_library(qiv_test_support FOLDERS tests/support LINK qiv_harness GTest::gmock)
# The nonsense fills whole frames a byte at a time, and the model is described before each of tens of thousands of
# replies; unoptimised, either took longer than the game took to meet the reply.
set_source_files_properties(tests/support/HostileReplies.cpp tests/support/ModelSnapshot.cpp
    PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
# The journeys' second player is the built qiv-drive.
add_dependencies(qiv_test_support qiv-drive)
add_library(qiv_test_main OBJECT tests/support/main.cpp)
qiv_configure(qiv_test_main qiv_test_support)

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/*)
list(REMOVE_ITEM test_folders support fixtures programs fuzz)
foreach(folder IN LISTS test_folders)
    qiv_sources(sources tests/${folder})
    if(sources)
        qiv_program(qiv-tests-${folder} ${sources} LINK qiv_test_main qiv_test_support)
        gtest_discover_tests(qiv-tests-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT 300)
    endif()
endforeach()
target_link_libraries(qiv-tests-art PRIVATE qiv_art)

# The built programs and the library, tried from outside.
foreach(script command-line window renderer log play controls java-host gallery-folder spirit-drag)
    add_test(NAME programs.${script} COMMAND ${PROJECT_SOURCE_DIR}/tests/programs/${script}.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(programs.${script} PROPERTIES TIMEOUT 300)
endforeach()

# Every scene and window, reached the way a player would, without a fault or a missing piece of content, showing
# what its words among the fixtures say; one test for each album, since each starts afresh.
set(gallery_albums newcomer veteran-town veteran-windows veteran-heroes veteran-abroad)
string(JOIN " " all_albums ${gallery_albums})
foreach(album IN LISTS gallery_albums)
    add_test(NAME programs.gallery.${album} COMMAND ${PROJECT_SOURCE_DIR}/tests/programs/gallery-words.sh
        ${PROJECT_BINARY_DIR} ${album} "${all_albums}")
    set_tests_properties(programs.gallery.${album} PROPERTIES TIMEOUT 300)
endforeach()

# ThreadSanitizer cannot share a program with AddressSanitizer, so the threaded code is compiled once more.
qiv_sources(threaded src/netframework tests/netframework)
if(threaded)
    add_executable(qiv-tests-netframework-tsan ${threaded})
    target_include_directories(qiv-tests-netframework-tsan PRIVATE src .)
    target_compile_options(qiv-tests-netframework-tsan PRIVATE -Werror -fsanitize=thread)
    target_link_options(qiv-tests-netframework-tsan PRIVATE -fsanitize=thread)
    target_link_libraries(qiv-tests-netframework-tsan PRIVATE fmt::fmt GTest::gmock GTest::gtest_main)

    # The sanitizer cannot start on kernels that randomise addresses widely; some containers forbid turning that off.
    execute_process(COMMAND setarch -R true RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
    if(NOT refused)
        set(fixed_addresses setarch -R)
    endif()
    add_test(NAME netframework.ThreadSanitizer COMMAND ${fixed_addresses} $<TARGET_FILE:qiv-tests-netframework-tsan>)
endif()
