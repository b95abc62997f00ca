/*
 * Turns BMP files into GL textures, for models and for the lettering. Both loaders get their
 * pixels from LoadBitmapImage, upload them under a TightUnpack and let the image go, as GL keeps
 * its own copy. Model texture names first pass through ModelTexturePath, which confines them to
 * data/. The uploads need a current context and leave the new texture bound.
 */
#include "game/assets/textures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <string>

#include "bitmap/bmp_reader.h"
#include "platform/file_kind.h"
#include "platform/message_box.h"

uint32_t textTextures[4] = {};

const char* const kTextTextureFiles[4] = {"data/shadow.bmp", "data/font0.bmp", "data/font1.bmp",
                                          "data/font2.bmp"};

namespace {

// Our images are tightly packed; the GL's default unpack alignment of 4 would
// skew every row whose length is not a multiple of 4 bytes.
class TightUnpack {
 public:
  TightUnpack() {
    // The caller's alignment is read before it is changed, so the destructor can put it back at
    // the end of the upload's block.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &saved_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  ~TightUnpack() { glPixelStorei(GL_UNPACK_ALIGNMENT, saved_); }

 private:
  GLint saved_ = 4;
};

}  // namespace

std::unique_ptr<RgbImage> LoadBitmapImage(const char* fileName) {
  if (!fileName) return nullptr;
  // Only a regular file is opened to see whether it can be: what is not one
  // goes to the reader, which refuses it with its message as it does a folder.
  const FileKind kind = KindOfFile(fileName);
  if (kind == FileKind::Missing) return nullptr;
  if (kind == FileKind::Regular) {
    std::FILE* probe = std::fopen(fileName, "r");
    // A regular file that cannot be opened gives null without a message.
    if (!probe) return nullptr;
    std::fclose(probe);
  }

  auto image = std::make_unique<RgbImage>();
  const BitmapError error = ReadBitmapFile(fileName, image.get(), nullptr);
  if (error == BitmapError::None) return image;
  // The file can still vanish between the probe and the read; that case stays silent too.
  if (error != BitmapError::Missing)
    ShowMessageBox(BitmapErrorMessage(error, fileName).c_str(), "Error", MessageIcon::Error);
  return nullptr;
}

std::string ModelTexturePath(const char* name) {
  if (!name) return {};
  std::string relative = name;
  for (char& c : relative)
    if (c == '\\') c = '/';
  auto absolute = [](const std::string& text) {
    // A colon in second place marks a drive, so both "C:/x" and "c:x" count as absolute.
    return (!text.empty() && text[0] == '/') || (text.size() >= 2 && text[1] == ':');
  };
  if (absolute(relative)) return {};
  while (relative.compare(0, 2, "./") == 0) relative.erase(0, 2);
  // Checked again because stripping can uncover a root: ".//x" becomes "/x".
  if (relative.empty() || absolute(relative)) return {};
  // Compares whole components, so "a/../b" is refused while "a..b" passes. After the last
  // component start becomes size + 1, which ends the loop.
  for (size_t start = 0; start <= relative.size();) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    if (relative.compare(start, end - start, "..") == 0) return {};
    start = end + 1;
  }
  return "data/" + relative;
}

uint32_t LoadModelTexture(const char* name) {
  const std::string path = ModelTexturePath(name);
  if (path.empty()) return 0;
  std::unique_ptr<RgbImage> image = LoadBitmapImage(path.c_str());
  if (!image || !image->pixels) return 0;

  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  {
    TightUnpack unpack;
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image->pixels.get());
  }
  // GL's default minifying filter expects mipmaps; with the single level uploaded here the texture
  // would be incomplete and would not be applied.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

int LoadTextTextures() {
  int loaded = 0;
  for (int i = 0; i < 4; ++i) {
    // Cleared first, so a picture that fails to load leaves 0 in its slot and the others keep
    // their places.
    textTextures[i] = 0;
    std::unique_ptr<RgbImage> image = LoadBitmapImage(kTextTextureFiles[i]);
    if (!image || !image->pixels) continue;
    ++loaded;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    textTextures[i] = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    {
      TightUnpack unpack;
      // Builds the smaller levels that the mipmap filter below needs, and rescales a picture whose
      // sides are not powers of two.
      gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image->width, image->height, GL_RGB, GL_UNSIGNED_BYTE,
                        image->pixels.get());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Generation mode belongs to the context, not to the texture. It takes effect when
    // PrintOutlineText enables generation, and then derives S and T from the glyphs' own vertex
    // positions.
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  }
  return loaded > 0 ? 1 : 0;
}
