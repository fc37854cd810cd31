/*
 * Queues an fsync for each descriptor in one pass and collects the results in a second, so no wait
 * holds back the next request.
 */
#include "Service/DataBase/FlushTogether.h"

#include <aio.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Waits until the request is no longer in progress; whether it flushed the file.
[[nodiscard]] bool awaitFlush(aiocb& request) {
  const aiocb* waiting[] = {&request};
  int state;
  // A signal can end the suspend early, so its result is ignored and the state is asked again.
  while ((state = aio_error(&request)) == EINPROGRESS)
    static_cast<void>(aio_suspend(waiting, 1, nullptr));
  return state == 0 && aio_return(&request) == 0;
}

}  // namespace

std::vector<bool> FlushTogether::flush(const std::vector<int>& descriptors) {
  // Sized once, because a queued request is tracked by its address and must not move.
  std::vector<aiocb> requests(descriptors.size());
  std::vector<bool> queued(descriptors.size(), false);
  std::vector<bool> flushed(descriptors.size(), false);
  for (size_t i = 0; i < descriptors.size(); ++i) {
    std::memset(&requests[i], 0, sizeof requests[i]);
    requests[i].aio_fildes = descriptors[i];
    queued[i] = aio_fsync(O_SYNC, &requests[i]) == 0;
    if (!queued[i])
      flushed[i] = ::fsync(descriptors[i]) == 0;
  }
  for (size_t i = 0; i < descriptors.size(); ++i) {
    if (queued[i])
      flushed[i] = awaitFlush(requests[i]);
  }
  return flushed;
}
