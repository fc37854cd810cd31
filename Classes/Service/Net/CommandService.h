// The game's server requests: at most one pending request per command, the queue of requests
// that go out together in one batched request, the reply texts the Java side delivers, and
// their dispatch to the pending requests once a frame, with a 10 s time-out.
//
// `httpCommand` registers and sends. A request not queued is checked against the pending ones
// (below), and when it is entered its text goes to the transport (`RequestTransport`); one
// that is not asyn also opens the network wait for 8 s. A queued request waits until
// `executeCommandQueue` sends the queue as one text, `findInfos.action#{"value":"a,b,c"}` with
// the queued commands' names, each entered as pending the same way.
//
// Pending check: a request whose command has no pending request is entered. One whose command
// is pending is refused: its fail callback runs at once and it is not sent (the pending one's
// reply will come); no wait was opened for it.
// When the pending one is older than 10000 ms it fails as a time-out would, and the new one is
// entered in its place.
//
// Dispatch (`executeCommand`, every frame from the first `getInstance`): each reply text, in
// arrival order, is parsed (`ReplyText`); a reply answers the pending request of its command,
// once, and is dropped (logged) when none is pending. An error reply ({"value":"error"}), or
// one whose data is not the command's record, fails the request; otherwise the request's reply
// record is made (`CommandHandler::executeCommand`) and it succeeds. Then every request pending
// for more than 10000 ms fails. A request ends exactly once, success or failure, and is then
// released: it leaves the pending map before its callback runs. A failure runs the fail
// callback; for a request not asyn it also closes the network wait and shows "NETERROR"; a
// success not asyn closes the wait and runs the success callback with the reply record.
//
// Holds one reference on each request it keeps. Singleton made on first use, never released.
// GL thread only (the natives deliver the reply texts on the GL thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "engine/base/RefPtr.h"

class HttpData;

class CommandService {
 public:
  static constexpr int64_t kTimeoutMillis = 10000;
  static constexpr float kWaitSeconds = 8.0f;
  static constexpr const char* kBatchPrefix = "findInfos.action#{\"value\":\"";
  static constexpr const char* kBatchSuffix = "\"}";
  static constexpr const char* kErrorText = "NETERROR";

  [[nodiscard]] static CommandService* getInstance();

  // Registers and sends the request (see above); a null request is ignored.
  void httpCommand(HttpData* message);
  // Sends the queued requests as one batched text (the prefix and suffix alone when the queue
  // is empty).
  void executeCommandQueue();
  // Keeps a reply text for the next dispatch.
  void addexecuteCommand(const std::string& replyText);
  // The dispatch of the reply texts kept, then the time-outs.
  void executeCommand(float dt);

  // The request pending for the command, null when none is.
  [[nodiscard]] HttpData* getPending(const std::string& command) const;
  std::size_t pendingCount() const { return pending_.size(); }
  std::size_t queuedCount() const { return queue_.size(); }

 private:
  CommandService() = default;

  // Enters the request as pending; false when it was refused (it has failed then).
  [[nodiscard]] bool commandCheck(HttpData* message);
  void commandCheckAll();
  void dispatch(const std::string& replyText);
  // Ends the pending request of the reply's command with the reply; false when none is
  // pending.
  [[nodiscard]] bool answer(const rapidjson::Value& reply);
  // Takes the request out of the pending map (when it is there), then runs its callback and
  // the wait and message of its outcome.
  void end(HttpData* message, bool succeeded);
  static void send(const std::string& text);

  std::vector<std::string> replyTexts_;
  std::map<std::string, engine::RefPtr<HttpData>> pending_;
  std::deque<engine::RefPtr<HttpData>> queue_;
};
