/*
 * Checks ISLPT against a BIOS table held in memory, then checks linux_bios, which supplies such
 * words from parport folders. Both are read at the time of the call, so the tests change the data
 * behind an existing source and ask again. The LinuxBios tests work in a temporary folder that is
 * removed after each one.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "mostiva/host/bios.h"
#include "support.h"

namespace mostiva {
namespace {

TEST(IsLpt, AnswersFromTheBiosTableAsItIsAtTheCall) {
  std::map<int, std::uint16_t> words{{0x08, 0x378}, {0x0A, 0}, {0x0C, 0x100}};
  // `at` throws, and so fails the test, if any other word is read.
  const Host host{extension_symbols(), [&](std::uint16_t offset) { return words.at(offset); }};
  // Port n is the word at 0x08 + 2(n - 1), so 3.7 is cut to 3 and reads 0x0C. No argument means
  // port 1, but an explicit nil does not. 65,537 keeps its low 16 bits and becomes 1, while 257 is
  // not cut down to a byte.
  expect_calls("ISLPT",
               {
                   {{}, true},
                   {{1}, true},
                   {{2}, false},
                   {{3.7}, true},
                   {{1, 2}, true},
                   {{nil}, false},
                   {{"1"}, false},
                   {{0}, false},
                   {{4}, false},
                   {{-1}, false},
                   {{257}, false},
                   {{65'537}, true},
               },
               host);

  // The lambda captured the map by reference, so the existing host sees the new words.
  words = {{0x08, 0}, {0x0A, 0x278}, {0x0C, 0x100}};
  expect_calls("ISLPT", {{{}, false}, {{2}, true}}, host);
}

class LinuxBios : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::TempDir() + "mostiva-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  void write_address(const char* port, const char* line) const {
    std::filesystem::create_directories(folder / port);
    // Opening the stream truncates the file, so a second call replaces the line.
    std::ofstream{folder / port / "base-addr"} << line;
  }

  std::filesystem::path folder;
};

TEST_F(LinuxBios, GivesEachPortItsOwnFile) {
  write_address("parport0", "888\t1912\n");
  write_address("parport1", "632\t0\n");
  write_address("parport2", "956\t0\n");
  write_address("parport3", "700\t0\n");
  const BiosSource bios = linux_bios(folder);
  EXPECT_EQ(bios(0x08), 888);
  EXPECT_EQ(bios(0x0A), 632);
  EXPECT_EQ(bios(0x0C), 956);
  // The fourth word stays 0 even though parport3 has a file.
  EXPECT_EQ(bios(0x0E), 0);
}

TEST_F(LinuxBios, ReadsAfreshAndNeverNarrowsAnAddressToZero) {
  const BiosSource bios = linux_bios(folder);
  // 65,536 would become 0 in 16 bits and look like a missing port, so it gives 0xFFFF. 2 to the
  // power 64, too big even for 64 bits, does too.
  for (const auto& [line, word] : std::initializer_list<std::pair<const char*, int>>{
           {"0\t1912\n", 0},
           {"65536\t0\n", 0xFFFF},
           {"", 0},
           {"18446744073709551616\t0\n", 0xFFFF},
           {"none\n", 0},
       }) {
    write_address("parport0", line);
    EXPECT_EQ(bios(0x08), word) << line;
  }
}

TEST_F(LinuxBios, GivesZeroForAMissingOrUnreadableFile) {
  // A folder in place of the file: the path exists but yields no number.
  std::filesystem::create_directories(folder / "parport1" / "base-addr");
  EXPECT_EQ(linux_bios(folder)(0x08), 0);
  EXPECT_EQ(linux_bios(folder)(0x0A), 0);
}

}  // namespace
}  // namespace mostiva
