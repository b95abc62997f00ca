#include "tests/support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>

#include "platform/utf8_path.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  previous_ = Utf8FromPath(fs::current_path());
  // A name no other test run holds: created, not merely free, so two runs
  // side by side never share one.
  std::random_device seed;
  std::mt19937 random(seed());
  std::error_code error;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const fs::path candidate = fs::temp_directory_path() / ("quorvex-" + std::to_string(random()));
    if (fs::create_directory(candidate, error)) path_ = Utf8FromPath(candidate);
  }
  fs::current_path(PathFromUtf8(path_));
}

TempFolder::~TempFolder() {
  std::error_code error;
  fs::current_path(PathFromUtf8(previous_), error);
  // A test may have taken the write permission away to see a save fail.
  const fs::path path = PathFromUtf8(path_);
  for (auto it = fs::recursive_directory_iterator(path, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path, error);
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
