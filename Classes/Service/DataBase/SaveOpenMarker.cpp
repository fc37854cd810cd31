/*
 * The marker's presence on disk is the whole state: nothing is written into it or kept in memory,
 * and every operation derives the same path through pathOf.
 */
#include "Service/DataBase/SaveOpenMarker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Service/DataBase/DataBaseFiles.h"
#include "engine/base/Log.h"

std::string SaveOpenMarker::pathOf(const std::string& dataBasePath) {
  return dataBasePath + ".open";
}

bool SaveOpenMarker::isPresent(const std::string& dataBasePath) {
  return DataBaseFiles::exists(pathOf(dataBasePath));
}

bool SaveOpenMarker::place(const std::string& dataBasePath) {
  const std::string marker = pathOf(dataBasePath);
  // Without O_EXCL or O_TRUNC, a marker left by an earlier session opens as it stands and counts
  // as success.
  const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) {
    LOG_WARNING("%s cannot be made (%s): an end in the middle of a write will go unnoticed",
                marker.c_str(), std::strerror(errno));
    return false;
  }
  ::close(fd);
  return true;
}

void SaveOpenMarker::remove(const std::string& dataBasePath) {
  const std::string marker = pathOf(dataBasePath);
  // ENOENT means the marker is already gone, the wanted result, so it is not logged.
  if (::unlink(marker.c_str()) != 0 && errno != ENOENT) {
    LOG_WARNING("%s cannot be removed (%s): the next start checks the file whole", marker.c_str(),
                std::strerror(errno));
  }
}
