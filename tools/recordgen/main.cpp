// recordgen: generates the record classes and the database schemas from the table descriptions.
//
//   recordgen <source root> <output folder> <description file>...
//
// Writes <output>/<folder>/<Class>.h and .cpp and the typed finder
// <output>/Service/DataBase/Finders/<Class>Finder.h for every table and
// <output>/schema/<schema>.sql for every database, each only when its text changed (so an
// unchanged class is not rebuilt).
// Any fault of the description is printed as "<file>:<line>: <message>" and nothing is written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "recordgen/DescriptionParser.h"
#include "recordgen/FinderWriter.h"
#include "recordgen/RecordWriter.h"
#include "recordgen/SchemaWriter.h"

namespace {

namespace fs = std::filesystem;

bool readFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Writes the text unless the file already holds it; answers false on a failed write.
bool writeIfChanged(const fs::path& path, const std::string& text) {
  std::string current;
  if (readFile(path, current) && current == text)
    return true;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
      return false;
  }
  fs::rename(part, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: recordgen <source root> <output folder> <description file>...\n";
    return 2;
  }
  const fs::path sourceRoot = argv[1];
  const fs::path output = argv[2];
  recordgen::Description description;
  recordgen::DescriptionParser parser;
  for (int i = 3; i < argc; ++i) {
    std::string text;
    const fs::path file = argv[i];
    if (!readFile(file, text)) {
      std::cerr << file.string() << ": cannot be read\n";
      return 1;
    }
    parser.parseFile(text, fs::relative(file, sourceRoot).generic_string(), description);
  }
  parser.validate(description);
  if (!parser.errors().empty()) {
    for (const std::string& error : parser.errors()) std::cerr << error << "\n";
    return 1;
  }
  const recordgen::RecordWriter writer(description);
  bool written = true;
  std::set<std::string> schemas;
  for (const recordgen::Table& table : description.tables) {
    const fs::path base = output / table.folder / table.name;
    written &= writeIfChanged(base.string() + ".h", writer.header(table));
    written &= writeIfChanged(base.string() + ".cpp", writer.source(table));
    written &= writeIfChanged(output / recordgen::FinderWriter::path(table),
                              recordgen::FinderWriter::header(table));
    schemas.insert(table.schema);
  }
  for (const std::string& schema : schemas) {
    written &= writeIfChanged(output / "schema" / (schema + ".sql"),
                              recordgen::SchemaWriter::write(description, schema));
  }
  if (!written) {
    std::cerr << "recordgen: cannot write into " << output.string() << "\n";
    return 1;
  }
  return 0;
}
