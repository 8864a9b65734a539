# libzip for the Windows programs, cross-built from Debian's source package of libzip (Debian carries no
# MinGW build of it; scripts/fetch-debian-sources unpacks the source) against Debian's MinGW zlib, as a
# static library with deflate only: no other compression and no encryption, which update packages never use.
# The library is built once per build folder; the compiler launcher (ccache) in the environment applies to
# it as well.
include(ExternalProject)

set(EXAMHOST_DEBIAN_SOURCES ${CMAKE_SOURCE_DIR}/build/debian-src CACHE PATH
    "Where scripts/fetch-debian-sources unpacked Debian's source packages")
set(LIBZIP_SOURCE ${EXAMHOST_DEBIAN_SOURCES}/libzip/source)
if(NOT EXISTS ${LIBZIP_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "Debian's source of libzip is not in ${LIBZIP_SOURCE}: run scripts/fetch-debian-sources "
                      "(scripts/install-deps does)")
endif()
set(MINGW_ZLIB ${CMAKE_FIND_ROOT_PATH}/lib/libz.a)
if(NOT EXISTS ${MINGW_ZLIB})
  message(FATAL_ERROR "MinGW's zlib (${MINGW_ZLIB}) is missing: install libz-mingw-w64-dev (scripts/install-deps)")
endif()

set(LIBZIP_PREFIX ${CMAKE_BINARY_DIR}/libzip)
set(LIBZIP_LIBRARY ${LIBZIP_PREFIX}/lib/libzip.a)
ExternalProject_Add(libzip_build
  SOURCE_DIR ${LIBZIP_SOURCE}
  BINARY_DIR ${LIBZIP_PREFIX}/build
  INSTALL_DIR ${LIBZIP_PREFIX}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
    -DCMAKE_INSTALL_LIBDIR=lib
    -DBUILD_SHARED_LIBS=OFF
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF
    -DENABLE_WINDOWS_CRYPTO=OFF
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
    -DZLIB_LIBRARY=${MINGW_ZLIB} -DZLIB_INCLUDE_DIR=${CMAKE_FIND_ROOT_PATH}/include
  BUILD_BYPRODUCTS ${LIBZIP_LIBRARY}
  UPDATE_COMMAND ""
  LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

file(MAKE_DIRECTORY ${LIBZIP_PREFIX}/include)
add_library(libzip_mingw STATIC IMPORTED GLOBAL)
set_target_properties(libzip_mingw PROPERTIES
  IMPORTED_LOCATION ${LIBZIP_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${LIBZIP_PREFIX}/include
  INTERFACE_COMPILE_DEFINITIONS ZIP_STATIC
  INTERFACE_LINK_LIBRARIES "${MINGW_ZLIB};advapi32")
add_dependencies(libzip_mingw libzip_build)
