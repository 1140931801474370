// The stop's picture of the screen: a PNG made by the system's imaging component that the
// same component reads back, pixel for pixel, at the screen's size (or scaled down to the
// bound). Wine has its own windowscodecs; the round trip holds on both.
#include "platform/win32/png_picture.h"

#include <gtest/gtest.h>

#include "platform/win32/win32_desktop.h"
#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {
namespace {

// A picture whose every pixel differs from its neighbours, its rows padded past 3 × width.
BgrPicture Pattern(int width, int height) {
  BgrPicture picture{width, height, (width * 3 + 3) & ~3, {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.stride) * height, 0xEE);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &picture.pixels[static_cast<std::size_t>(y * picture.stride + x * 3)];
      pixel[0] = static_cast<std::uint8_t>(x * 37);
      pixel[1] = static_cast<std::uint8_t>(y * 53);
      pixel[2] = static_cast<std::uint8_t>((x + y) * 11);
    }
  }
  return picture;
}

TEST(PngPictureTest, RoundTripsPixelForPixel) {
  const BgrPicture picture = Pattern(7, 5);
  std::string error;
  const std::string png = EncodePng(picture, kLongestPictureSide, error);
  ASSERT_FALSE(png.empty()) << error;
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  const std::optional<BgrPicture> back = DecodePng(png, error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->width, 7);
  ASSERT_EQ(back->height, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7 * 3; ++x) {
      EXPECT_EQ(back->pixels[static_cast<std::size_t>(y * back->stride + x)],
                picture.pixels[static_cast<std::size_t>(y * picture.stride + x)])
          << "x " << x / 3 << " y " << y;
    }
  }
}

TEST(PngPictureTest, ALargePictureIsScaledDownToTheBoundKeepingItsShape) {
  std::string error;
  const std::string png = EncodePng(Pattern(400, 100), 200, error);
  ASSERT_FALSE(png.empty()) << error;
  const std::optional<BgrPicture> back = DecodePng(png, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 200);
  EXPECT_EQ(back->height, 50);
  EXPECT_FALSE(DecodePng("not a picture", error));
  EXPECT_TRUE(EncodePng(BgrPicture{}, 200, error).empty());
}

TEST(PngPictureTest, TheScreensPictureIsAPngOfTheScreensSize) {
  Win32Desktop desktop;
  const std::string png = desktop.ScreenPicture();
  ASSERT_FALSE(png.empty());
  std::string error;
  const std::optional<BgrPicture> back = DecodePng(png, error);
  ASSERT_TRUE(back) << error;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  const int longest = std::max(width, height);
  const int bound = std::min(longest, kLongestPictureSide);
  EXPECT_EQ(back->width, width * bound / longest);
  EXPECT_EQ(back->height, height * bound / longest);
}

}  // namespace
}  // namespace velmora::platform::win32
