// filecipher <input> <output> [key]: writes the enciphered form of a package file (see
// engine/base/FileCipher.h) through <output>.part, renamed into place once written. Without a
// key, or with an empty one, the loader's default key is used. A file that is enciphered
// already is refused, so a build never enciphers twice.
#include <cstdio>
#include <string>

#include "engine/base/FileCipher.h"
#include "engine/base/FileUtils.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: filecipher <input> <output> [key]\n");
    return 2;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  const std::string key = argc == 4 ? argv[3] : "";
  std::string plain;
  std::string error;
  if (!engine::FileUtils::readFile(input, plain, error)) {
    std::fprintf(stderr, "filecipher: cannot read %s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  if (engine::FileCipher::isEnciphered(plain)) {
    std::fprintf(stderr, "filecipher: %s is enciphered already\n", input.c_str());
    return 1;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string part = output + ".part";
  if (!files->writeStringToFile(engine::FileCipher::encipher(plain, key), part) ||
      !files->renameFile(part, output)) {
    std::fprintf(stderr, "filecipher: cannot write %s\n", output.c_str());
    (void)files->removeFile(part);
    return 1;
  }
  return 0;
}
