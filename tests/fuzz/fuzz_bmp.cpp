// libFuzzer target: any bytes given to the BMP decoder give a clean refusal or
// a whole picture of the size it reports.
#include <cstdlib>
#include <string>

#include "bitmap/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RgbImage image;
  std::string why;
  const BitmapError error = DecodeBitmap(data, size, &image, &why);
  if (error != BitmapError::None) {
    if (image.pixels || why.empty()) std::abort();
    return 0;
  }
  if (!image.pixels || image.width <= 0 || image.height <= 0) std::abort();
  // Touch every byte so a short buffer shows up under AddressSanitizer.
  unsigned sum = 0;
  const size_t count = size_t{3} * image.width * image.height;
  for (size_t i = 0; i < count; ++i) sum += image.pixels[i];
  volatile unsigned sink = sum;
  (void)sink;
  return 0;
}
