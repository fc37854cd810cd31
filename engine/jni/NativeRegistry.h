// The natives the Java side calls, by name, and their delivery to the GL thread.
//
// The game registers each native once, at start, with its Java parameter signature (for
// example "(I)V" for `sendLocalLanguage`) and a handler. The Java side calls natives on its
// own threads; here a call is `deliverNative(name, arguments)`, from any thread: the arguments
// are checked against the signature, and the handler is queued to run on the GL thread at the
// start of the next frame (`runOnGLThread`), so native work never runs during a frame. The
// desktop host's input script and the tests deliver natives the same way; `deliverNativeText`
// takes the arguments as texts and reads them by the signature's types.
//
// A native registered with `Delivery::MERGE_PENDING` runs once however often it is delivered
// before it runs (the purchase and share results must not be granted twice); deliveries after
// it ran queue it again. A native registered with a handler returns nothing to its caller.
//
// A native whose Java caller waits for a result is registered with an answerer instead
// (`registerAnsweringNative`): the answerer runs at once on the caller's thread, outside the
// registry's lock, and its value is the call's result (`callNative`); delivering it is
// refused. It must therefore read only state that is safe to read on any thread (a copy the
// GL thread publishes).
//
// Failures answer false and are logged. Registration refuses an empty handler, a signature the
// bridge cannot pass and a second registration of a name (the first stays). Delivery refuses
// an unknown name and arguments that do not fit; its log line is written on the GL thread in
// the next frame, because the log is not thread-safe.
//
// Ownership: a process-wide singleton made on first use and never destroyed; it keeps copies of
// the handlers. Thread: `registerNative` on the GL thread; delivery, `hasNative` and
// `getNativeNames` on any thread; a handler always runs on the GL thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/jni/JniSignature.h"
#include "engine/jni/JniValue.h"

namespace engine {
namespace jni {

class NativeRegistry {
 public:
  using Handler = std::function<void(const std::vector<JniValue>& arguments)>;
  enum class Delivery { EACH, MERGE_PENDING };

  static NativeRegistry* getInstance();

  bool registerNative(const std::string& name, const std::string& signature, Handler handler,
                      Delivery delivery = Delivery::EACH);
  using Answerer = std::function<JniValue(const std::vector<JniValue>& arguments)>;
  bool registerAnsweringNative(const std::string& name, const std::string& signature,
                               Answerer answerer);
  // Whether the native answers its caller.
  bool answersCaller(const std::string& name) const;
  bool hasNative(const std::string& name) const;
  // Every registered name, in order.
  std::vector<std::string> getNativeNames() const;

  bool deliverNative(const std::string& name, std::vector<JniValue> arguments);
  // The texts are read as Java values of the parameter types ("12", "true", any text for a
  // String); a text that is not one answers false.
  bool deliverNativeText(const std::string& name, const std::vector<std::string>& texts);
  // Calls an answering native on this thread and answers its result; nothing (logged as a
  // refused delivery) for an unknown name, a native that does not answer, or arguments that do
  // not fit.
  std::optional<JniValue> callNative(const std::string& name, std::vector<JniValue> arguments);
  std::optional<JniValue> callNativeText(const std::string& name,
                                         const std::vector<std::string>& texts);

 private:
  struct Native {
    std::string signatureText;
    JniSignature signature;
    Handler handler;
    Delivery delivery = Delivery::EACH;
    bool pending = false;
    Answerer answerer;
  };

  NativeRegistry() = default;
  // Enters the native under its name with the parsed signature; false (logged) for an unusable
  // signature, nothing to call (`callable` false) or a name registered already.
  bool addNative(const std::string& name, const std::string& signature, bool callable,
                 Native native);
  bool refuseDelivery(const std::string& message);
  // The arguments of the texts by the native's parameter types; nothing (refused) when they
  // do not fit.
  std::optional<std::vector<JniValue>> argumentsOf(const std::string& name,
                                                   const std::vector<std::string>& texts);
  void runPending(const std::string& name, const Handler& handler,
                  const std::vector<JniValue>& arguments);

  mutable std::mutex mutex_;
  std::map<std::string, Native> natives_;
};

}  // namespace jni
}  // namespace engine
