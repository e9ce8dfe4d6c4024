#pragma once
// A list of listeners a widget calls when something happens to it (a click, a new value).
//
//   button.onClick.addListener([this] { pause(); });
//   slider.onValueChanged.addListener([this](float v) { brightnessValueChangeCheck(); });
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class WidgetEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  /// Calls every listener in the order they were added. Listeners added or removed by a
  /// listener take effect from the next call.
  void invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const Listener& listener : snapshot)
      if (listener) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
