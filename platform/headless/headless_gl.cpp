#include "platform/headless/headless_gl.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include "platform/png_writer.h"

HeadlessGl::HeadlessGl(int width, int height)
    : width_(width), height_(height),
      buffer_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
  // The window's buffers: 16-bit depth and an 8-bit stencil (the soft shadows).
  OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, 16, 8, 0, nullptr);
  if (!context) return;
  if (!OSMesaMakeCurrent(context, buffer_.data(), GL_UNSIGNED_BYTE, width, height)) {
    OSMesaDestroyContext(context);
    return;
  }
  context_ = context;
}

HeadlessGl::~HeadlessGl() {
  if (!context_) return;
  // Mesa crashes destroying a context with blended drawing still queued.
  glFinish();
  OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

const std::vector<uint8_t>& HeadlessGl::Pixels() {
  glFinish();
  return buffer_;
}

void HeadlessGl::PixelAt(int x, int y, uint8_t rgb[3]) {
  const std::vector<uint8_t>& pixels = Pixels();
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  rgb[0] = pixels[at];
  rgb[1] = pixels[at + 1];
  rgb[2] = pixels[at + 2];
}

bool HeadlessGl::WritePng(const std::string& path) {
  const std::vector<uint8_t>& pixels = Pixels();
  std::vector<uint8_t> rgb(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
  for (int y = 0; y < height_; ++y) {
    const uint8_t* src = pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
    uint8_t* dst = rgb.data() + static_cast<size_t>(y) * width_ * 3;
    for (int x = 0; x < width_; ++x) {
      dst[3 * x] = src[4 * x];
      dst[3 * x + 1] = src[4 * x + 1];
      dst[3 * x + 2] = src[4 * x + 2];
    }
  }
  return WritePngFile(path, rgb.data(), width_, height_);
}

// Every program that draws headless links this file. OSMesa, the LLVM behind
// llvmpipe, and fontconfig keep per-process allocations they never free; a
// leak check in such a program is about our own code.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libOSMesa.so\nleak:libfontconfig.so\nleak:libLLVM\n";
}
