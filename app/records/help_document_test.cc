// help.html says where the stop record lies and links the readme as a page. Its entry for
// every stop (and every step's time-out) is checked with the stop list, in
// app/records/stop_table_test.cc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELMORA_SOURCE_DIR;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HelpDocumentTest, SaysWhereTheStopRecordLiesAndLinksTheReadme) {
  const std::string help = Read(kSource / "resources/documents/help.html");
  ASSERT_FALSE(help.empty());
  EXPECT_NE(help.find("Velmora-stop-"), std::string::npos);
  EXPECT_NE(help.find("href=\"readme.html\""), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
