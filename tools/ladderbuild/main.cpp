// ladderbuild <output.sql> <count> <seed>: writes the leaderboard's simulated opponents as SQL
// text (see LadderGenerator.h), through "<output>.part" renamed into place, so that a failed
// run leaves no half-written file.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ladderbuild/LadderGenerator.h"

namespace {

bool readNumber(const char* text, unsigned long max, unsigned long& value) {
  char* end = nullptr;
  value = std::strtoul(text, &end, 10);
  return end != text && *end == '\0' && value <= max && text[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long count = 0;
  unsigned long seed = 0;
  if (argc != 4 || !readNumber(argv[2], 1000000, count) ||
      !readNumber(argv[3], 4294967295UL, seed)) {
    std::fprintf(stderr,
                 "usage: ladderbuild <output.sql> <count 0..1000000> <seed 0..4294967295>\n");
    return 2;
  }
  const std::string output = argv[1];
  const std::string part = output + ".part";
  ladderbuild::LadderGenerator generator(static_cast<uint32_t>(seed));
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << ladderbuild::LadderGenerator::toSql(generator.rows(static_cast<int>(count)));
    if (!out.flush()) {
      std::fprintf(stderr, "ladderbuild: cannot write %s\n", part.c_str());
      std::remove(part.c_str());
      return 1;
    }
  }
  if (std::rename(part.c_str(), output.c_str()) != 0) {
    std::fprintf(stderr, "ladderbuild: cannot rename %s\n", part.c_str());
    std::remove(part.c_str());
    return 1;
  }
  return 0;
}
