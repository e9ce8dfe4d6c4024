#pragma once
// Keyframe tracks of an animation clip. A track addresses an object below the animated one by
// a child path ("" the animated object itself, "body/arm" its child "body" and that one's child
// "arm") and writes one property through a binding.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/animation/PropertyBinding.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

template <class T>
struct Keyframe {
  float time = 0.0f;  ///< seconds from the start of the clip
  T value{};
};

/// Linear blends neighbouring keys; Step holds each key's value until the next key.
enum class Interpolation { Linear, Step };

/// A track of any value type, as the clip stores it.
class AnimationTrack {
 public:
  explicit AnimationTrack(std::string path) : path_(std::move(path)) {}
  virtual ~AnimationTrack() = default;

  const std::string& path() const { return path_; }
  virtual const std::string& property() const = 0;
  /// Writes the value at `time` (seconds, already folded into the clip's length) to `target`.
  void apply(GameObject& target, float time) const {
    std::size_t cursor = 0;
    apply(target, time, cursor);
  }
  /// The same, starting the key search at `cursor` (the index of the key after `time` when
  /// this track was last applied) and leaving it there for the next call. Playback moves a
  /// little each frame, so the search is usually over at once.
  virtual void apply(GameObject& target, float time, std::size_t& cursor) const = 0;

 private:
  std::string path_;
};

namespace detail {
inline float blend(float a, float b, float t) { return lerp(a, b, t); }
inline Vec2 blend(Vec2 a, Vec2 b, float t) { return Vec2::lerp(a, b, t); }
inline Color blend(Color a, Color b, float t) { return Color::lerp(a, b, t); }
inline bool blend(bool a, bool, float) { return a; }
}  // namespace detail

template <class T>
class KeyframeTrack final : public AnimationTrack {
 public:
  KeyframeTrack(std::string path, PropertyBinding<T> binding, std::vector<Keyframe<T>> keys,
                Interpolation interpolation)
      : AnimationTrack(std::move(path)), binding_(std::move(binding)), keys_(std::move(keys)),
        interpolation_(std::is_same_v<T, bool> ? Interpolation::Step : interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (auto* plain = binding_.set.template target<Setter>()) setter_ = *plain;
  }

  const std::string& property() const override { return binding_.name; }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }

  /// The value at `time`: the first key's before it, the last key's after it.
  T evaluate(float time) const {
    std::size_t cursor = 0;
    return evaluate(time, cursor);
  }

  /// The same, searching from `cursor` and leaving there the index of the first key after
  /// `time` (keys.size() past the last).
  T evaluate(float time, std::size_t& cursor) const {
    const std::size_t count = keys_.size();
    if (count == 0) return T{};
    if (count == 1) return keys_.front().value;
    std::size_t next = nextKey(time, std::min(cursor, count));
    cursor = next;
    if (next == 0) return keys_.front().value;
    if (next == count) return keys_.back().value;
    const Keyframe<T>& prev = keys_[next - 1];
    const Keyframe<T>& after = keys_[next];
    if (interpolation_ == Interpolation::Step) return prev.value;
    float span = after.time - prev.time;
    float t = span > 0.0f ? (time - prev.time) / span : 1.0f;
    return detail::blend(prev.value, after.value, t);
  }

  using AnimationTrack::apply;
  void apply(GameObject& target, float time, std::size_t& cursor) const override {
    if (keys_.empty()) return;
    if (setter_)
      setter_(target, evaluate(time, cursor));
    else if (binding_.set)
      binding_.set(target, evaluate(time, cursor));
  }

 private:
  using Setter = void (*)(GameObject&, T);

  /// The index of the first key later than `time`, walking from `from`.
  std::size_t nextKey(float time, std::size_t from) const {
    if (time != time) return keys_.size();  // NaN is later than nothing, as upper_bound has it
    std::size_t next = from;
    while (next < keys_.size() && !(time < keys_[next].time)) ++next;
    while (next > 0 && time < keys_[next - 1].time) --next;
    return next;
  }

  PropertyBinding<T> binding_;
  /// The binding's setter when it is a plain function (the built-in ones are): called directly,
  /// without going through std::function.
  Setter setter_ = nullptr;
  std::vector<Keyframe<T>> keys_;
  Interpolation interpolation_;
};

}  // namespace engine
