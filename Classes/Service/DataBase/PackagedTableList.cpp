/*
 * Writes and reads the table list kept beside a database file. The reader accepts only the form
 * toText gives for sorted, distinct names, and fills the caller's vector after the last check.
 */
#include "Service/DataBase/PackagedTableList.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>

std::string PackagedTableList::pathOf(const std::string& dataBasePath) {
  return dataBasePath + ".tables";
}

std::string PackagedTableList::toText(const std::vector<std::string>& tables) {
  std::string text;
  for (const std::string& table : tables) text += table + '\n';
  return text;
}

bool PackagedTableList::readFor(const std::string& dataBasePath, std::vector<std::string>& tables) {
  std::ifstream in(pathOf(dataBasePath), std::ios::binary);
  if (!in)
    return false;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // toText ends each name with a line feed, so a missing last one marks a list cut short. An empty
  // file passes and gives an empty list.
  if (in.bad() || (!text.empty() && text.back() != '\n'))
    return false;
  std::vector<std::string> listed;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty())
      return false;
    listed.push_back(line);
  }
  // A list in name order without repeats, as the build writes it.
  if (std::adjacent_find(listed.begin(), listed.end(), std::greater_equal<>()) != listed.end())
    return false;
  tables = std::move(listed);
  return true;
}
