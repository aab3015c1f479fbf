# Builds the sample game from content/ into the folder "content" beside the programs.

set(content_source ${PROJECT_SOURCE_DIR}/content)
set(content_dir ${PROJECT_BINARY_DIR}/content)
set(content_outputs)

function(qiv_content_file output)
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${content_dir}/${folder})
    add_custom_command(OUTPUT ${content_dir}/${output} ${ARGN} COMMENT "Content ${output}" VERBATIM)
    set(content_outputs ${content_outputs} ${content_dir}/${output} PARENT_SCOPE)
endfunction()

# Tables, layouts and the configuration are used as they are written.
file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE ${content_source} ${content_source}/*)
list(FILTER plain EXCLUDE REGEX "^(art|I18N)/")
foreach(file IN LISTS plain)
    qiv_content_file(${file} COMMAND cp ${content_source}/${file} ${content_dir}/${file} DEPENDS ${content_source}/${file})
endforeach()

# Texts are written one file a feature, and shipped as the four files that the game reads.
foreach(kind label enum error scripts)
    file(GLOB features CONFIGURE_DEPENDS ${content_source}/I18N/${kind}/*.property)
    qiv_content_file(I18N/${kind}.property
        COMMAND awk 1 /dev/null ${features} > ${content_dir}/I18N/${kind}.property DEPENDS ${features})
endforeach()

qiv_content_file(fonts/default.ttc COMMAND cp ${QIV_FONT} ${content_dir}/fonts/default.ttc DEPENDS ${QIV_FONT})

# The art builder runs in every build, so it is optimised and free of sanitizers whatever the preset.
qiv_sources(art_code tools/art)
add_library(qiv_art STATIC ${art_code})
target_include_directories(qiv_art PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_options(qiv_art PRIVATE -O2 -g0 $<$<BOOL:${QIV_CHECK}>:-Werror>)
target_link_libraries(qiv_art PUBLIC PkgConfig::ART pugixml::pugixml fmt::fmt)
add_executable(qiv-art tools/art/main.cpp)
target_link_libraries(qiv-art PRIVATE qiv_art)

# One step a source; the builder reports which libraries each one uses.
file(GLOB_RECURSE art CONFIGURE_DEPENDS RELATIVE ${content_source}/art ${content_source}/art/*.xml)
list(FILTER art EXCLUDE REGEX "^lib/")
foreach(file IN LISTS art)
    set(stamp ${PROJECT_BINARY_DIR}/art/${file}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND qiv-art ${content_source}/art/${file} ${content_source}/art/lib ${content_dir} ${stamp}
        DEPENDS qiv-art ${content_source}/art/${file} DEPFILE ${stamp}.d COMMENT "Art ${file}" VERBATIM)
    list(APPEND content_outputs ${stamp})
endforeach()

add_custom_target(content ALL DEPENDS ${content_outputs})
