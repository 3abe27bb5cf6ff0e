# The libraries that the game is built on; packages.txt names Debian's packages for them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(MIXER_AND_FONTS REQUIRED IMPORTED_TARGET SDL2_mixer SDL2_ttf)
pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET libpng libturbojpeg)
pkg_check_modules(DOWNLOADS REQUIRED IMPORTED_TARGET libcurl libtiff-4)

# Only the headers: the library is loaded by a Java host, it does not link to one.
find_path(JNI_INCLUDE_DIR jni.h HINTS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include REQUIRED)
add_library(jni_headers INTERFACE)
target_include_directories(jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
