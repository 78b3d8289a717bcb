# Every third-party library the project builds against, found once here.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Picture headers are read without decoding the picture (sizes for layout).
pkg_check_modules(PICTURE_HEADERS REQUIRED IMPORTED_TARGET libpng16 libjpeg)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
# Tests only: the loopback HTTPS server and its throw-away certificates.
find_package(OpenSSL REQUIRED)
find_package(benchmark REQUIRED)
