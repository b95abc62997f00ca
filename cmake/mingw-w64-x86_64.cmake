# Cross build for 64-bit Windows with Debian's MinGW-w64 (package mingw-w64).
#
#   cmake -S . -B build-windows/game \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DQUORVEX_WINDOWS_PREFIX=$PWD/build-windows/deps
#
# The posix thread model, so std::thread and std::mutex exist (the win32 model
# has neither in GCC 12). libgcc, libstdc++ and winpthread are linked
# statically: the programs then need nothing but Windows' own DLLs.
#
# QUORVEX_WINDOWS_PREFIX is where the Windows builds of SDL2, FreeType and
# GoogleTest were installed (scripts/windows/build-deps.sh). Libraries,
# headers and CMake packages are searched there and in the MinGW sysroot only,
# never among the host's Linux ones.
#
# QUORVEX_WINEPREFIX, when set, makes Wine the emulator CMake and CTest use to
# run the built programs (tests, gtest_discover_tests), through
# scripts/windows/wine-run.sh with that Wine prefix.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORVEX_MINGW_TRIPLE x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER ${QUORVEX_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER ${QUORVEX_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER ${QUORVEX_MINGW_TRIPLE}-windres REQUIRED)
find_program(CMAKE_AR ${QUORVEX_MINGW_TRIPLE}-gcc-ar-posix REQUIRED)
find_program(CMAKE_RANLIB ${QUORVEX_MINGW_TRIPLE}-gcc-ranlib-posix REQUIRED)

set(QUORVEX_WINDOWS_PREFIX "" CACHE PATH "Prefix holding the Windows builds of SDL2, FreeType and GoogleTest")
set(QUORVEX_WINEPREFIX "" CACHE PATH "Wine prefix for running the built programs; empty: no emulator")
# try_compile projects read this file again without the cache: hand both on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEX_WINDOWS_PREFIX QUORVEX_WINEPREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${QUORVEX_MINGW_TRIPLE})
if(QUORVEX_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${QUORVEX_WINDOWS_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${QUORVEX_WINDOWS_PREFIX})
endif()
# Build tools (the data generator among them) are host programs; everything
# linked into a Windows program comes from the roots above.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would otherwise report the host's Linux packages. MinGW's own
# folder holds zlib.pc, which the FreeType built here requires.
set(ENV{PKG_CONFIG_LIBDIR} "${QUORVEX_WINDOWS_PREFIX}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# -static picks libwinpthread.a over its import library; the other two keep
# libgcc_s_seh-1.dll and libstdc++-6.dll out.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

if(QUORVEX_WINEPREFIX)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh --prefix ${QUORVEX_WINEPREFIX} --)
endif()
