# The one place that decides how GL is linked.
#
# qv_gl_windowed: libGL (the game, through SDL's GLX context) and GLU.
# qv_gl_headless: libOSMesa, which exports the whole GL API itself, and GLU.
#   A headless binary must not also link libGL, and OSMesa has to come before
#   GLU on the link line, or GL calls (GLU's own included) reach a dispatcher
#   with no current context and draw nothing.
#
# Drawing libraries link neither: each executable links exactly one of them.

find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(OSMESA REQUIRED IMPORTED_TARGET osmesa)
pkg_check_modules(GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(SDL2 REQUIRED)

add_library(qv_gl_headers INTERFACE)
target_include_directories(qv_gl_headers INTERFACE ${OPENGL_INCLUDE_DIR})

add_library(qv_gl_windowed INTERFACE)
target_link_libraries(qv_gl_windowed INTERFACE OpenGL::GL PkgConfig::GLU)

add_library(qv_gl_headless INTERFACE)
target_link_libraries(qv_gl_headless INTERFACE PkgConfig::OSMESA PkgConfig::GLU)
