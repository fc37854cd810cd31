/*
 * Runs StringUtil over small tables of inputs and expected answers, first for splitting,
 * shortening numbers, replacing and reading digits, then for gzip. The gzip tests get their
 * streams from gzcompress, whose base64 answer is decoded to raw bytes, or from zlib called
 * directly for the zlib wrapper. These bytes go back through ungzip whole, cut or altered. A
 * broken stream shows as an empty answer with a log line, a limit that was reached as a shortened
 * text with a log line.
 */
#include "Util/StringUtil.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "Util/Base64.h"
#include "support/TestEnvironment.h"

namespace {

using testing_support::LogCapture;
using Pieces = std::vector<std::string>;

TEST(StringUtilTest, SplitKeepsNonEmptyPiecesAndAppends) {
  struct Case {
    std::string text;
    std::string separator;
    Pieces expected;
  };
  // In aaa the separator aa matches at the first place, and the a left over is a piece of its own.
  // An empty separator gives no pieces at all, not the whole text.
  const Case cases[] = {
      {"a;;b;", ";", {"a", "b"}},
      {"a;b", "", {}},
      {"", ";", {}},
      {";;;", ";", {}},
      {"abc", ";", {"abc"}},
      {"name1@@##name2@@##", "@@##", {"name1", "name2"}},
      {"1|2||3", "||", {"1|2", "3"}},
      {"aaa", "aa", {"a"}},
  };
  for (const Case& c : cases) {
    Pieces pieces;
    StringUtil::splitString(c.text, c.separator, pieces);
    EXPECT_EQ(pieces, c.expected) << "\"" << c.text << "\" at \"" << c.separator << "\"";
  }
  Pieces pieces = {"kept"};
  StringUtil::splitString("x,y", ",", pieces);
  EXPECT_EQ(pieces, (Pieces{"kept", "x", "y"}));
}

TEST(StringUtilTest, CompactNumberText) {
  struct Case {
    long long number;
    char separator;
    const char* expected;
  };
  // The rows fit a unit of 10000 and, from 100000000 on, one of 100000000. Three digits are kept
  // and the rest is cut, not rounded: 123456 is 12.3456 units, so 12,3. From three whole digits on
  // the separator goes and the whole digits all stay: 99999999 is 9999.9999 units, so 9999.
  const Case cases[] = {
      {123456, ',', "12,3"},    {1234567, ',', "123"},     {99999999, '.', "9999"},
      {100000000, ',', "1,00"}, {1234567890, ',', "12,3"}, {5000, '.', "0.50"},
      {0, ',', "0,00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringUtil::getSubString(0, 0, c.number, c.separator), c.expected) << c.number;
  }
}

TEST(StringUtilTest, WrapReplacesEveryTargetCharacter) {
  EXPECT_EQ(StringUtil::wrapString("a\nb\n", "\n", "<br>"), "a<br>b<br>");
  EXPECT_EQ(StringUtil::wrapString("a_b_c", "_", ""), "abc");
  EXPECT_EQ(StringUtil::wrapString("abc", "x", "y"), "abc");
  EXPECT_EQ(StringUtil::wrapString("abc", "", "y"), "abc");
  EXPECT_EQ(StringUtil::wrapString("", "a", "b"), "");
}

TEST(StringUtilTest, ReadIntAtAFixedPlace) {
  EXPECT_EQ(StringUtil::readIntAt("2018-07-09", 0, 4), 2018);
  EXPECT_EQ(StringUtil::readIntAt("2018-07-09", 5, 2), 7);
  EXPECT_EQ(StringUtil::readIntAt("2018-07-09", 8, 2), 9);
  // A length that runs past the end stops there, so 09 gives 9. A start past the end, as in the
  // next line, gives 0.
  EXPECT_EQ(StringUtil::readIntAt("2018-07-09", 8, 10), 9);
  EXPECT_EQ(StringUtil::readIntAt("2018", 5, 2), 0);
  EXPECT_EQ(StringUtil::readIntAt("12ab", 0, 4), 12);
  EXPECT_EQ(StringUtil::readIntAt("", 0, 4), 0);
}

// The raw gzip bytes of what gzcompress answered.
std::string gzipBytes(const std::string& text) {
  return base64_decode(StringUtil::gzcompress(text.data(), text.size()));
}

std::string zlibBytes(const std::string& text) {
  // compressBound gives the largest size the stream can need. compress2 puts the real size into
  // length, and resize then cuts the unused zeros.
  uLongf length = compressBound(text.size());
  std::string bytes(length, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(bytes.data()), &length,
                      reinterpret_cast<const Bytef*>(text.data()), text.size(), 6),
            Z_OK);
  bytes.resize(length);
  return bytes;
}

std::string randomBytes(size_t count, unsigned seed) {
  // A fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

std::string ungzip(const std::string& bytes) {
  return StringUtil::ungzip(bytes.data(), bytes.size());
}

TEST(StringUtilGzipTest, CompressedTextIsGzipAndInflatesBack) {
  // The length 17 is passed because the text holds zero bytes, at which a plain C string would
  // end. The last text has exactly the greatest length that gzcompress takes.
  const std::string texts[] = {
      "a",
      "{\"cmd\":\"timeAction\",\"data\":[1,2,3]}",
      std::string(10000, 'x'),
      std::string("binary\0with\0zeros", 17),
      randomBytes(10000, 1),
      std::string(StringUtil::kMaxGzipInput, 'm'),
  };
  for (const std::string& text : texts) {
    std::string bytes = gzipBytes(text);
    // A gzip stream has a header of at least ten bytes and a trailer of eight, and starts with 1f
    // 8b.
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8b);
    EXPECT_TRUE(ungzip(bytes) == text) << text.size();
  }
}

TEST(StringUtilGzipTest, CompressRefusesEmptyAndOverlongInput) {
  EXPECT_EQ(StringUtil::gzcompress("", 0), "");
  EXPECT_EQ(StringUtil::gzcompress(nullptr, 5), "");
  std::string tooLong(StringUtil::kMaxGzipInput + 1, 'a');
  LogCapture log;
  testing_support::expectErrorLog("bytes are more than");
  EXPECT_EQ(StringUtil::gzcompress(tooLong.data(), tooLong.size()), "");
  EXPECT_TRUE(log.contains("more than"));
}

TEST(StringUtilGzipTest, ZlibInputAndPlainJsonAreRead) {
  EXPECT_EQ(ungzip(zlibBytes("zlib wrapped text")), "zlib wrapped text");
  EXPECT_EQ(ungzip("{\"plain\":true}"), "{\"plain\":true}");
  EXPECT_EQ(StringUtil::ungzip(nullptr, 0), "");
}

TEST(StringUtilGzipTest, TruncatedOrBrokenStreamsAnswerEmptyWithALogLine) {
  const std::string text(3000, 'q');
  const std::string whole = gzipBytes(text + randomBytes(500, 2));
  std::string badCrc = whole;
  // The trailer is four bytes of CRC, then four of length, so the sixth byte from the end belongs
  // to the CRC. Bytes 12 and 13 below lie behind the ten-byte header, in the compressed data.
  badCrc[badCrc.size() - 6] ^= 0x55;
  std::string badBody = whole;
  badBody[12] ^= 0x7f;
  badBody[13] ^= 0x3c;
  const std::pair<const char*, std::string> cases[] = {
      {"header only", whole.substr(0, 10)},
      {"half", whole.substr(0, whole.size() / 2)},
      {"no trailer", whole.substr(0, whole.size() - 8)},
      {"one byte short", whole.substr(0, whole.size() - 1)},
      {"wrong checksum", badCrc},
      {"damaged body", badBody},
      {"not compressed", "hello there"},
      {"zlib cut short", zlibBytes(text).substr(0, 9)},
  };
  for (const auto& [name, bytes] : cases) {
    LogCapture log;
    EXPECT_EQ(ungzip(bytes), "") << name;
    EXPECT_TRUE(log.contains("inflate error")) << name;
  }
}

TEST(StringUtilGzipTest, OutputLimitCutsTheTextWithALogLine) {
  // A text of exactly the limit is whole and must log nothing; four more characters are dropped
  // with a log line. The inner block ends the first capture before the second begins.
  const std::string exact(StringUtil::kMaxGzipOutput, 'e');
  {
    LogCapture log;
    EXPECT_TRUE(ungzip(zlibBytes(exact)) == exact);
    EXPECT_TRUE(log.lines().empty());
  }
  const std::string longer = exact + "tail";
  LogCapture log;
  EXPECT_TRUE(ungzip(zlibBytes(longer)) == exact);
  EXPECT_TRUE(log.contains("output limit"));
}

TEST(StringUtilGzipTest, InputLimitCutsTheTextWithALogLine) {
  const std::string text = randomBytes(StringUtil::kMaxGzipInput * 2, 3);
  const std::string bytes = zlibBytes(text);
  ASSERT_GT(bytes.size(), StringUtil::kMaxGzipInput);
  LogCapture log;
  std::string inflated = ungzip(bytes);
  EXPECT_TRUE(log.contains("input limit"));
  // Random bytes take about as much room compressed as plain, so well over half the input limit
  // must come out. The exact size depends on how far zlib gets in the cut stream, so it is only
  // bounded, and the text must be a true beginning of the original.
  EXPECT_GT(inflated.size(), StringUtil::kMaxGzipInput / 2);
  EXPECT_LT(inflated.size(), text.size());
  EXPECT_TRUE(inflated == text.substr(0, inflated.size()));
}

}  // namespace
