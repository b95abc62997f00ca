// The program the launcher tests start on Windows: it takes a moment, leaves
// a file named "launched" in the current folder, and exits with 3.
#include <chrono>
#include <fstream>
#include <thread>

int main() {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::ofstream("launched") << "x";
  return 3;
}
