/*
 * Keeps the table of natives and routes each call to its code. A delivery is checked under the
 * lock, then its handler is queued for the GL thread, where runPending clears the pending mark and
 * runs it; a call to an answering native runs directly on the caller's thread. The text forms
 * first convert their arguments by the signature and then take the same paths. The mutex guards
 * the table alone: handlers, answerers and the hand-over to the GL thread run outside it, so they
 * may use the registry again.
 */
#include "engine/jni/NativeRegistry.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/jni/RunOnGLThread.h"

namespace engine {
namespace jni {
namespace {

// A name as outside input shows it in a log line: quoted, control characters escaped.
std::string shown(const std::string& name) {
  return JniValue(name).toText();
}

}  // namespace

// Initialization of the local static is thread-safe, so the first calls may come from several
// threads at once. The object is left on the heap so that late callers at process exit still find
// it.
NativeRegistry* NativeRegistry::getInstance() {
  static NativeRegistry* registry = new NativeRegistry();
  return registry;
}

bool NativeRegistry::registerNative(const std::string& name, const std::string& signature,
                                    Handler handler, Delivery delivery) {
  // Tested before the handler is moved into the Native, because a moved-from function no longer
  // tells whether it was callable.
  const bool usable = static_cast<bool>(handler);
  return addNative(name, signature, usable,
                   Native{signature, JniSignature(), std::move(handler), delivery, false, nullptr});
}

bool NativeRegistry::registerAnsweringNative(const std::string& name, const std::string& signature,
                                             Answerer answerer) {
  const bool usable = static_cast<bool>(answerer);
  return addNative(
      name, signature, usable,
      Native{signature, JniSignature(), nullptr, Delivery::EACH, false, std::move(answerer)});
}

// Callers leave the signature of the Native blank and it is filled in here from the parsed text.
// Parsing needs no shared state and so happens before the lock is taken.
bool NativeRegistry::addNative(const std::string& name, const std::string& signature, bool callable,
                               Native native) {
  std::optional<JniSignature> parsed = JniSignature::parse(signature);
  if (!parsed || !callable) {
    LOG_NOTE("native %s not registered: unusable signature \"%s\" or nothing to call", name.c_str(),
             signature.c_str());
    return false;
  }
  native.signature = std::move(*parsed);
  std::lock_guard<std::mutex> lock(mutex_);
  if (natives_.count(name) > 0) {
    LOG_NOTE("native %s registered twice; the first registration stays", name.c_str());
    return false;
  }
  natives_[name] = std::move(native);
  return true;
}

bool NativeRegistry::answersCaller(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = natives_.find(name);
  // A set answerer is what marks an answering native; registerNative leaves it null.
  return found != natives_.end() && found->second.answerer;
}

bool NativeRegistry::hasNative(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return natives_.count(name) > 0;
}

// Returns copies, so the caller can walk the names without holding the lock. The order is that of
// the map's keys.
std::vector<std::string> NativeRegistry::getNativeNames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> names;
  for (const auto& entry : natives_) names.push_back(entry.first);
  return names;
}

// The lock covers the lookup, the checks and the pending mark as one step, so two threads
// delivering a merging native at the same time cannot both queue it. The outcome is carried out of
// the block in problem, merged and handler, and acted on after the lock is released.
bool NativeRegistry::deliverNative(const std::string& name, std::vector<JniValue> arguments) {
  Handler handler;
  std::string problem;
  bool merged = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = natives_.find(name);
    if (found == natives_.end()) {
      problem = "no native named " + shown(name);
    } else if (!found->second.signature.accepts(arguments)) {
      problem = "native " + shown(name) + found->second.signatureText + " refused arguments (" +
                describeTypes(arguments) + ")";
    } else if (found->second.answerer) {
      problem = "native " + shown(name) + " answers its caller: call it";
    } else if (found->second.delivery == Delivery::MERGE_PENDING && found->second.pending) {
      // A merged delivery counts as accepted but its arguments are dropped: with (1) still
      // waiting, a delivery of (2) answers true and the handler runs once, with (1).
      merged = true;
    } else {
      // Set for EACH natives as well, where the mark is not consulted.
      found->second.pending = true;
      handler = found->second.handler;
    }
  }
  if (!problem.empty())
    return refuseDelivery(problem);
  if (merged)
    return true;
  // The closure owns its copy of the handler and the arguments, as it runs after this call has
  // returned.
  runOnGLThread([this, name, handler = std::move(handler), arguments = std::move(arguments)] {
    runPending(name, handler, arguments);
  });
  return true;
}

bool NativeRegistry::deliverNativeText(const std::string& name,
                                       const std::vector<std::string>& texts) {
  std::optional<std::vector<JniValue>> arguments = argumentsOf(name, texts);
  return arguments && deliverNative(name, std::move(*arguments));
}

// Checks like deliverNative but with the roles reversed: here a native without an answerer is the
// one refused.
std::optional<JniValue> NativeRegistry::callNative(const std::string& name,
                                                   std::vector<JniValue> arguments) {
  Answerer answerer;
  std::string problem;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = natives_.find(name);
    if (found == natives_.end()) {
      problem = "no native named " + shown(name);
    } else if (!found->second.answerer) {
      problem = "native " + shown(name) + " answers nothing: deliver it";
    } else if (!found->second.signature.accepts(arguments)) {
      problem = "native " + shown(name) + found->second.signatureText + " refused arguments (" +
                describeTypes(arguments) + ")";
    } else {
      // Copied so that it can run after the lock is released. The mutex is not recursive, so an
      // answerer that used the registry while it was held would lock it twice.
      answerer = found->second.answerer;
    }
  }
  if (!problem.empty()) {
    refuseDelivery(problem);
    return std::nullopt;
  }
  return answerer(arguments);
}

std::optional<JniValue> NativeRegistry::callNativeText(const std::string& name,
                                                       const std::vector<std::string>& texts) {
  std::optional<std::vector<JniValue>> arguments = argumentsOf(name, texts);
  if (!arguments)
    return std::nullopt;
  return callNative(name, std::move(*arguments));
}

// Converts one text for each parameter and gives up at the first that does not fit, so no partial
// list gets out. The types are copied under the lock and used after it; the later lookup by the
// caller still finds the name, because entries are not removed.
std::optional<std::vector<JniValue>> NativeRegistry::argumentsOf(
    const std::string& name, const std::vector<std::string>& texts) {
  // Kept optional to tell an unknown name from a native without parameters: "()V" gives an empty
  // list, which is valid with no texts.
  std::optional<std::vector<JniType>> types;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = natives_.find(name);
    if (found != natives_.end())
      types = found->second.signature.parameters;
  }
  if (!types) {
    refuseDelivery("no native named " + shown(name));
    return std::nullopt;
  }
  if (texts.size() != types->size()) {
    refuseDelivery("native " + shown(name) + " takes " + std::to_string(types->size()) +
                   " arguments, given " + std::to_string(texts.size()));
    return std::nullopt;
  }
  std::vector<JniValue> arguments;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::optional<JniValue> argument = JniValue::fromText((*types)[i], texts[i]);
    if (!argument) {
      refuseDelivery("native " + shown(name) + ": " + shown(texts[i]) + " is not a " +
                     jniTypeName((*types)[i]));
      return std::nullopt;
    }
    arguments.push_back(std::move(*argument));
  }
  return arguments;
}

// Answers false so that a delivery can return it directly. The message is captured by value,
// because the caller's string is gone when the line is written.
bool NativeRegistry::refuseDelivery(const std::string& message) {
  runOnGLThread([message] { LOG_NOTE("delivery refused: %s", message.c_str()); });
  return false;
}

void NativeRegistry::runPending(const std::string& name, const Handler& handler,
                                const std::vector<JniValue>& arguments) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = natives_.find(name);
    // Cleared before the handler runs, not after: a delivery that arrives while it runs, even from
    // the handler itself, is queued as a new one and not merged into a run that already has its
    // arguments.
    if (found != natives_.end())
      found->second.pending = false;
  }
  handler(arguments);
}

}  // namespace jni
}  // namespace engine
