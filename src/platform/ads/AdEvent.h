#pragma once
// An event of the advertising SDK with any number of handlers. Attaching returns a
// subscription; the handler stays attached while the subscription lives (or until detach()),
// so a handler can never outlive the object that owns its subscription. Events are raised on
// the main thread only: providers hand their events over through the engine's main-thread
// queue first.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ads {

/// Detaches its handler when destroyed. Move-only.
class AdSubscription {
 public:
  AdSubscription() = default;
  explicit AdSubscription(std::function<void()> detach) : detach_(std::move(detach)) {}
  AdSubscription(AdSubscription&& other) noexcept : detach_(std::exchange(other.detach_, nullptr)) {}
  AdSubscription& operator=(AdSubscription&& other) noexcept {
    if (this != &other) {
      detach();
      detach_ = std::exchange(other.detach_, nullptr);
    }
    return *this;
  }
  AdSubscription(const AdSubscription&) = delete;
  AdSubscription& operator=(const AdSubscription&) = delete;
  ~AdSubscription() { detach(); }

  void detach() {
    if (detach_) std::exchange(detach_, nullptr)();
  }
  bool attached() const { return detach_ != nullptr; }

 private:
  std::function<void()> detach_;
};

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent() : handlers_(std::make_shared<Handlers>()) {}

  /// Attaches `handler` until the returned subscription is destroyed or detached. The event
  /// may go first: the subscription then detaches nothing.
  [[nodiscard]] AdSubscription attach(Handler handler) {
    const int id = handlers_->nextId++;
    handlers_->entries.push_back({id, std::move(handler)});
    std::weak_ptr<Handlers> weak = handlers_;
    return AdSubscription([weak, id] {
      if (auto handlers = weak.lock()) std::erase_if(handlers->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  /// Calls every handler attached now, in the order attached. A handler may attach or detach
  /// others; those changes apply from the next raise.
  void raise(Args... args) const {
    const std::vector<Entry> snapshot = handlers_->entries;
    for (const Entry& entry : snapshot)
      if (stillAttached(entry.id)) entry.handler(args...);
  }

  std::size_t handlerCount() const { return handlers_->entries.size(); }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  struct Handlers {
    std::vector<Entry> entries;
    int nextId = 0;
  };
  bool stillAttached(int id) const {
    for (const Entry& e : handlers_->entries)
      if (e.id == id) return true;
    return false;
  }

  std::shared_ptr<Handlers> handlers_;
};

}  // namespace ads
