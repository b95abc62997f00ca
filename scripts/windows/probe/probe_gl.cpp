// Opens an SDL window with an OpenGL context, clears it, reads the clear
// colour back, shows it for a second and exits with the code given (42 unless
// told), or with 2..6 naming the step that failed. With --until-quit it stays
// until the window is closed (Alt+F4), printing the keys it is sent; 6 when no
// close came within 20 s.
//
//   probe_gl.exe [--fullscreen] [--until-quit] [exit-code]
#include <SDL.h>
#include <SDL_opengl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  bool fullscreen = false, untilQuit = false;
  int exitCode = 42;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fullscreen") == 0) fullscreen = true;
    else if (std::strcmp(argv[i], "--until-quit") == 0) untilQuit = true;
    else exitCode = std::atoi(argv[i]);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 2;
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  int width = fullscreen ? 1024 : 640, height = fullscreen ? 768 : 480;
  Uint32 flags = SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
  SDL_Window* window = SDL_CreateWindow("Quorvex GL probe", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
    return 4;
  }
  std::printf("GL_VENDOR %s\nGL_RENDERER %s\nGL_VERSION %s\n", glGetString(GL_VENDOR),
              glGetString(GL_RENDERER), glGetString(GL_VERSION));
  SDL_GL_GetDrawableSize(window, &width, &height);
  std::printf("drawable %dx%d\n", width, height);

  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, double(width) / height, 1.0, 100.0);
  glClearColor(0.2f, 0.6f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  std::printf("pixel %d %d %d\n", pixel[0], pixel[1], pixel[2]);
  bool cleared = std::abs(pixel[0] - 51) <= 1 && std::abs(pixel[1] - 153) <= 1 &&
                 std::abs(pixel[2] - 229) <= 1;

  Uint32 start = SDL_GetTicks();
  bool quit = false;
  while (!quit && SDL_GetTicks() - start < (untilQuit ? 20000u : 1000u)) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_KEYDOWN) {
        std::printf("key %s\n", SDL_GetKeyName(event.key.keysym.sym));
        std::fflush(stdout);
      }
      if (event.type == SDL_QUIT) quit = true;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    SDL_Delay(10);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (!cleared) return 5;
  return untilQuit && !quit ? 6 : exitCode;
}
