# The one place that decides how GL, SDL, FreeType and fontconfig are linked.
#
# qv_gl_windowed: the GL of the game's window, and GLU: libGL (through SDL's
#   GLX context) on Linux, opengl32 and glu32 (Windows' own) on Windows.
# qv_gl_headless: libOSMesa, which exports the whole GL API itself, and GLU.
#   A headless binary must not also link libGL, and OSMesa has to come before
#   GLU on the link line, or GL calls (GLU's own included) reach a dispatcher
#   with no current context and draw nothing. Linux only: QUORVEX_HEADLESS_GL
#   says whether it exists, and what needs it is not built without it.
# qv_gl_linked: for a program that links drawing code but never draws (the
#   asset checker): OSMesa on Linux, so it needs no display library; opengl32
#   on Windows, which every Windows has.
# qv_sdl: SDL2, static on Windows.
# ZLIB::ZLIB: the replay files' packing, static on Windows. FreeType is built
#   for Windows against this same zlib (its pkg-config file requires it): its
#   bundled copy would define the same symbols a second time in one static link.
#
# Drawing libraries link none of the GL targets: each executable links
# exactly one of them.

if(WIN32)
  # Everything links statically: a library found by name (pkg-config's -lz
  # among them) is the .a, never a DLL's import library.
  set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(SDL2 REQUIRED)
find_package(ZLIB REQUIRED)

add_library(qv_sdl INTERFACE)
add_library(qv_gl_headers INTERFACE)
add_library(qv_gl_windowed INTERFACE)
add_library(qv_gl_linked INTERFACE)

if(WIN32)
  set(QUORVEX_HEADLESS_GL OFF)
  # Not SDL2::SDL2main: the programs have a plain main(), which MinGW's own
  # WinMain calls for a -mwindows program.
  target_link_libraries(qv_sdl INTERFACE SDL2::SDL2-static)
  target_link_libraries(qv_gl_windowed INTERFACE opengl32 glu32)
  target_link_libraries(qv_gl_linked INTERFACE qv_gl_windowed)
else()
  set(QUORVEX_HEADLESS_GL ON)
  find_package(OpenGL REQUIRED COMPONENTS OpenGL)
  pkg_check_modules(OSMESA REQUIRED IMPORTED_TARGET osmesa)
  pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
  pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
  target_link_libraries(qv_sdl INTERFACE SDL2::SDL2)
  target_include_directories(qv_gl_headers INTERFACE ${OPENGL_INCLUDE_DIR})
  target_link_libraries(qv_gl_windowed INTERFACE OpenGL::GL PkgConfig::GLU)

  add_library(qv_gl_headless INTERFACE)
  target_link_libraries(qv_gl_headless INTERFACE PkgConfig::OSMESA PkgConfig::GLU)
  target_link_libraries(qv_gl_linked INTERFACE qv_gl_headless)
endif()
