// The program probe_launch starts: exits with the number it is given, or
// crashes on an access violation when given "crash".
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "crash") == 0) {
    *static_cast<volatile int*>(nullptr) = 1;
  }
  return argc > 1 ? std::atoi(argv[1]) : 99;
}
