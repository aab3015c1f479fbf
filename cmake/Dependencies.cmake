# Everything comes from Debian packages; scripts/build holds their names.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET minizip zlib)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ART REQUIRED IMPORTED_TARGET pangocairo libpng libjpeg)

# SDL asks for feature macros that the compiler sets anyway; they would rule out the precompiled headers.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_path(JNI_HEADERS jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include REQUIRED)
set(JNI_INCLUDE_DIRS ${JNI_HEADERS} ${JNI_HEADERS}/linux)

find_file(QIV_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

qiv_precompiled(qiv_headers ${QIV_COMMON_HEADERS})
set(QIV_PRECOMPILED qiv_headers)
