/*
 * Reads table descriptions line by line into a Description and gathers every fault as text instead
 * of stopping at the first. parseFile sends each line through parseLine, which sets the folder and
 * schema for later tables, opens a table or adds to the open one; column lines go on to
 * parseColumn and applyOption. Once a file is read, checkTable looks for clashes inside each of
 * its tables. validate checks what spans tables, so it belongs after the last parseFile. Errors
 * pile up across calls, so both public steps judge success by whether the list grew.
 */
#include "recordgen/DescriptionParser.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace recordgen {
namespace {

// Splits at blanks; a word in double quotes keeps its blanks and loses its quotes.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    // Only a quote at the start of a word protects blanks. In fresh="0" the quotes are ordinary
    // characters, so a blank between them would split the option.
    if (line[i] == '"') {
      std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos)
        end = line.size();
      // The quotes stay on the word here, so that isQuoted and unquote can still recognise it.
      word = line.substr(i, end - i + 1);
      i = end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

bool isQuoted(const std::string& word) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  return word.size() >= 2 && word.front() == '"' && word.back() == '"';
}

std::string unquote(const std::string& word) {
  return isQuoted(word) ? word.substr(1, word.size() - 2) : word;
}

// The text after the first word, leading blanks removed.
std::string restOfLine(const std::string& line) {
  // Works on the raw line, not on the split words, so quotes and repeated blanks in doc and
  // declare text survive. For "  doc Two words" the word starts at 2, ends at 5, and the text from
  // 6 on is returned.
  std::size_t start = line.find_first_not_of(" \t");
  std::size_t afterWord = line.find_first_of(" \t", start);
  if (afterWord == std::string::npos)
    return "";
  std::size_t rest = line.find_first_not_of(" \t", afterWord);
  return rest == std::string::npos ? "" : line.substr(rest);
}

bool isIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
    return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
      return false;
  }
  return true;
}

// Accepts an optional minus and digits, with one point if allowed: "-1" passes, "1.5" passes only
// with allowPoint, and "-" or "." fails for want of a digit. A plus sign or an exponent is
// refused.
bool isNumber(const std::string& text, bool allowPoint) {
  std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && allowPoint && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

std::string upperFirst(const std::string& text) {
  std::string stem = text;
  if (!stem.empty())
    stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0])));
  return stem;
}

// parseLine asks this map whether a word starts a column and parseColumn takes the kind from it,
// so a word added here reaches both.
const std::map<std::string, ColumnKind>& kindsByWord() {
  static const std::map<std::string, ColumnKind> kinds = {
      {"int", ColumnKind::Int},     {"float", ColumnKind::Float},   {"text", ColumnKind::Text},
      {"int64", ColumnKind::Int64}, {"nested", ColumnKind::Nested},
  };
  return kinds;
}

}  // namespace

bool DescriptionParser::parseFile(const std::string& text, const std::string& sourceName,
                                  Description& into) {
  const std::size_t errorsBefore = errors_.size();
  description_ = &into;
  table_ = nullptr;
  source_ = sourceName;
  // Folder, schema and autoincrement do not carry over from the previous file; each file must name
  // its own before its first table.
  folder_.clear();
  schema_.clear();
  autoIncrement_ = false;
  line_ = 0;
  const std::size_t firstTable = into.tables.size();
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    ++line_;
    // Lines ending in CR LF would otherwise leave the carriage return at the end of doc and
    // declare text.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    parseLine(line);
  }
  // Waits until the file is read, when its tables have all their columns, and starts at firstTable
  // so that tables of earlier files are not reported again.
  for (std::size_t i = firstTable; i < into.tables.size(); ++i) checkTable(into.tables[i]);
  description_ = nullptr;
  table_ = nullptr;
  return errors_.size() == errorsBefore;
}

void DescriptionParser::parseLine(const std::string& line) {
  const std::vector<std::string> words = splitWords(line);
  // splitWords never yields an empty word, so its first character can be read.
  if (words.empty() || words[0][0] == '#')
    return;
  const std::string& keyword = words[0];
  if (keyword == "folder") {
    if (words.size() != 2)
      return fail("folder takes one word");
    folder_ = words[1];
    return;
  }
  if (keyword == "schema") {
    const bool autoIncrement = words.size() == 3 && words[2] == "autoincrement";
    if (words.size() != 2 && !autoIncrement)
      return fail("schema takes a name and \"autoincrement\"");
    schema_ = words[1];
    autoIncrement_ = autoIncrement;
    return;
  }
  if (keyword == "table") {
    if (words.size() != 2 || !isIdentifier(words[1]))
      return fail("table takes a class name");
    if (folder_.empty() || schema_.empty())
      return fail("folder and schema come before tables");
    Table table;
    table.name = words[1];
    // The table copies the current settings, so a later folder or schema line in the same file
    // affects only the tables after it.
    table.folder = folder_;
    table.schema = schema_;
    table.autoIncrement = autoIncrement_;
    table.sourceFile = source_;
    table.line = line_;
    description_->tables.push_back(table);
    // Taken after push_back, which may move the tables in memory and leave an older pointer
    // dangling.
    table_ = &description_->tables.back();
    return;
  }
  if (!table_)
    return fail("'" + keyword + "' outside a table");
  if (keyword == "doc")
    return table_->doc.push_back(restOfLine(line));
  if (keyword == "declare")
    return table_->declarations.push_back(restOfLine(line));
  if (keyword == "include") {
    if (words.size() != 2)
      return fail("include takes one header");
    return table_->includes.push_back(words[1]);
  }
  if (keyword == "index") {
    if (words.size() < 2)
      return fail("index takes one or more columns");
    table_->indexes.emplace_back(words.begin() + 1, words.end());
    return;
  }
  if (keyword == "registrar") {
    if (words.size() != 2 || !isIdentifier(words[1]))
      return fail("registrar takes a name");
    table_->registrar = words[1];
    return;
  }
  if (kindsByWord().count(keyword))
    return parseColumn(words);
  fail("unknown word '" + keyword + "'");
}

void DescriptionParser::parseColumn(const std::vector<std::string>& words) {
  Column column;
  column.kind = kindsByWord().at(words[0]);
  column.line = line_;
  std::size_t next = 1;
  if (column.kind == ColumnKind::Nested) {
    if (words.size() < 3 || !isIdentifier(words[1]))
      return fail("nested takes a class and a name");
    // A nested column has its class before its name, so next moves one word further for it.
    column.nestedClass = words[next++];
  }
  if (next >= words.size())
    return fail("a column needs a name");
  column.name = unquote(words[next++]);
  if (column.name.empty() || column.memberName() == "_")
    return fail("a column needs a name");
  // The member name without its closing underscore gives the default stem: "maxFloat " has the
  // member maxFloat_, hence MaxFloat. An accessor option may replace it below.
  column.accessorStem = upperFirst(column.memberName().substr(0, column.memberName().size() - 1));
  for (; next < words.size(); ++next) {
    // A column with a bad option is dropped whole, which can raise a follow-up error: "int id
    // fresh=1.5" also leaves the table without its id.
    if (!applyOption(column, words[next]))
      return;
  }
  table_->columns.push_back(column);
}

bool DescriptionParser::applyOption(Column& column, const std::string& option) {
  const std::size_t equals = option.find('=');
  const std::string key = option.substr(0, equals);
  // An option without '=' gets an empty value, which neither isIdentifier, isQuoted nor isNumber
  // accepts, so a bare "accessor" or "fresh" ends in the error below.
  const std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
  if (key == "accessor" && isIdentifier(value)) {
    column.accessorStem = value;
  } else if (key == "fresh" && column.kind == ColumnKind::Text && isQuoted(value)) {
    column.fresh = value;
  } else if (key == "fresh" && column.kind != ColumnKind::Text &&
             column.kind != ColumnKind::Nested &&
             isNumber(value, column.kind == ColumnKind::Float)) {
    column.fresh = value;
  } else if (option == "no-accessors") {
    column.hasGetter = column.hasSetter = false;
  } else if (option == "getter-only") {
    column.hasSetter = false;
  } else if (option == "not-column") {
    column.registered = column.isTableColumn = false;
  } else if (option == "column-only") {
    column.registered = column.hasMember = column.hasGetter = column.hasSetter = false;
  } else if (option == "channel" && column.kind == ColumnKind::Int) {
    column.channel = true;
  } else if (option == "generic" && column.kind == ColumnKind::Nested) {
    column.generic = true;
  } else {
    fail("option '" + option + "' does not fit column '" + column.name + "'");
    return false;
  }
  return true;
}

void DescriptionParser::checkTable(const Table& table) {
  std::set<std::string> columns, members, accessors, constants;
  bool hasId = false;
  for (const Column& column : table.columns) {
    const std::string where = table.name + "." + column.name;
    if (column.name == "id" && column.kind == ColumnKind::Int && column.isTableColumn)
      hasId = true;
    // Compares SQL names, so "nested TriggerInfo winTrigger" clashes with "int winTrigger_id".
    // Here and below, && enters a name into its set only if the column really uses it.
    if (column.isTableColumn && !columns.insert(column.sqlName()).second)
      failAt(table.sourceFile, column.line, where + ": the column is described twice");
    if (column.hasMember && !members.insert(column.memberName()).second)
      failAt(table.sourceFile, column.line, where + ": another column has the same member");
    if ((column.hasGetter || column.hasSetter) && !accessors.insert(column.accessorStem).second)
      failAt(table.sourceFile, column.line, where + ": another column has the same accessors");
    // Constants are checked apart from accessors because a column with no-accessors still has one:
    // item1 clashes with another column whose stem is Item1.
    if (column.hasNameConstant() && !constants.insert(column.nameConstant()).second)
      failAt(table.sourceFile, column.line, where + ": another column has the same name constant");
    if (column.kind == ColumnKind::Nested && !column.hasMember)
      failAt(table.sourceFile, column.line, where + ": a nested record needs its member");
  }
  if (!hasId)
    failAt(table.sourceFile, table.line, table.name + ": no integer column \"id\"");
}

namespace {

bool hasTableColumn(const Table& table, const std::string& sqlName) {
  for (const Column& column : table.columns) {
    if (column.isTableColumn && column.sqlName() == sqlName)
      return true;
  }
  return false;
}

}  // namespace

bool DescriptionParser::validate(const Description& description) {
  const std::size_t errorsBefore = errors_.size();
  std::map<std::string, const Table*> byName;
  for (const Table& table : description.tables) {
    // emplace keeps the first table of a name, so the error falls on the later one.
    if (!byName.emplace(table.name, &table).second)
      failAt(table.sourceFile, table.line, table.name + ": the table is described twice");
  }
  for (const Table& table : description.tables) {
    for (const Column& column : table.columns) {
      if (column.kind == ColumnKind::Nested && !byName.count(column.nestedClass))
        failAt(table.sourceFile, column.line,
               table.name + "." + column.name + ": no table " + column.nestedClass);
    }
    for (const std::vector<std::string>& index : table.indexes) {
      for (const std::string& name : index) {
        if (!hasTableColumn(table, name))
          failAt(table.sourceFile, table.line,
                 table.name + ": no column \"" + name + "\" to index");
      }
    }
  }
  // The walk looks nested classes up with at(), which throws for a missing table, so it must not
  // start after such a fault.
  if (errors_.size() != errorsBefore)
    return false;
  // Depth-first walk of the nested records: reaching a table that is still open is a cycle.
  std::set<std::string> done, open;
  // If A holds B and B holds A, visiting A opens A, then B, whose column finds A still open: "B
  // holds itself through A". Not descending there keeps the recursion finite. Both tables end up
  // in done, so the loop's later visit to B reports nothing twice, and a table shared by two
  // holders is no cycle.
  std::function<void(const Table&)> visit = [&](const Table& table) {
    if (done.count(table.name))
      return;
    open.insert(table.name);
    for (const Column& column : table.columns) {
      if (column.kind != ColumnKind::Nested)
        continue;
      if (open.count(column.nestedClass)) {
        failAt(table.sourceFile, column.line,
               table.name + " holds itself through " + column.nestedClass);
        continue;
      }
      visit(*byName.at(column.nestedClass));
    }
    open.erase(table.name);
    done.insert(table.name);
  };
  for (const Table& table : description.tables) visit(table);
  return errors_.size() == errorsBefore;
}

void DescriptionParser::fail(const std::string& message) {
  // Fits only while lines are being read; checks made afterwards pass the stored file and line to
  // failAt, since line_ has moved on by then.
  failAt(source_, line_, message);
}

void DescriptionParser::failAt(const std::string& source, int line, const std::string& message) {
  errors_.push_back(source + ":" + std::to_string(line) + ": " + message);
}

}  // namespace recordgen
