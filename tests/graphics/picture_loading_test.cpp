/*
 * Tests LoadPicture on files in a temporary folder. A decodable PNG gives an image named by its
 * path, with its size and with its pixels held in texture before any canvas exists. Missing, empty
 * or undecodable files, the folder itself and a bare name give null and write nothing to stdout or
 * stderr.
 */
#include <gtest/gtest.h>

#include "graphics/png_files.h"
#include "platform/graphics/graphics.h"

namespace {

TEST(PictureLoading, ADecodableFileGivesAPictureWithoutACanvas) {
  TempFolder folder;
  const String path = MakeString(png_files::WritePng(folder, "wide.png", png_files::SolidRgba(37, 5, 9, 8, 7, 255)));

  c_Image* image = LoadPicture(path);

  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(StringsEqual(image->Name(), path));
  EXPECT_EQ(image->Width(), 37);
  EXPECT_EQ(image->Height(), 5);
  EXPECT_NE(image->texture, nullptr);  // holds the pixels for a canvas to come
}

TEST(PictureLoading, MissingOrUndecodableFilesGiveNullAndReportNothing) {
  TempFolder folder;
  const std::string cases[] = {
      folder.Path("absent.png"),
      folder.Write("empty.png", ""),
      folder.Write("text.png", "not a png"),
      folder.Path(""),  // the folder itself
      "no_such_picture_in_the_data_folder.png",
  };
  for (const std::string& path : cases) {
    // Both streams are captured around each single load, so any output from that path fails the
    // check.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    c_Image* image = LoadPicture(MakeString(path));
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(image, nullptr) << path;
    EXPECT_EQ(out + err, "") << path;
  }
}

}  // namespace
