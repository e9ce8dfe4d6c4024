#pragma once
// An animation clip: a length, a loop flag, keyframe tracks on properties of the animated
// object and its children, and events that call an operation at a given time. Clips are built
// in code and shared (AnimationClipPtr) by every animator whose controller uses them.
//
//   auto blink = std::make_shared<AnimationClip>("blink", 0.4f, /*loop=*/true);
//   blink->scale("eye", {{0.0f, {1, 1}}, {0.2f, {1, 0.1f}}, {0.4f, {1, 1}}});
//   blink->event(0.2f, [](GameObject& o) { ... }, "closed");
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace engine {

class GameObject;

/// An operation a clip calls on the animated object when its time passes `time`.
struct AnimationEvent {
  float time = 0.0f;  ///< seconds from the start of the clip
  std::function<void(GameObject&)> call;
  std::string name;   ///< for diagnostics
};

class AnimationClip {
 public:
  /// `length` in seconds (at least a tiny positive value is kept).
  AnimationClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  // Tracks. `path` addresses a child below the animated object, "" being the object itself.
  AnimationClip& position(std::string path, std::vector<Keyframe<Vec2>> keys,
                          Interpolation interpolation = Interpolation::Linear);
  AnimationClip& scale(std::string path, std::vector<Keyframe<Vec2>> keys,
                       Interpolation interpolation = Interpolation::Linear);
  AnimationClip& rotation(std::string path, std::vector<Keyframe<float>> keys,
                          Interpolation interpolation = Interpolation::Linear);
  /// The object's own active flag; always stepped.
  AnimationClip& active(std::string path, std::vector<Keyframe<bool>> keys);
  /// Any property reached through a binding: colour, fill amount, font size, a behaviour field.
  template <class T>
  AnimationClip& track(std::string path, PropertyBinding<T> binding, std::vector<Keyframe<T>> keys,
                       Interpolation interpolation = Interpolation::Linear) {
    return add(std::make_unique<KeyframeTrack<T>>(std::move(path), std::move(binding), std::move(keys),
                                                  interpolation));
  }

  /// An event at `time` seconds; it fires once each time playback passes that time.
  AnimationClip& event(float time, std::function<void(GameObject&)> call, std::string name = {});

  const std::vector<std::unique_ptr<AnimationTrack>>& tracks() const { return tracks_; }

  /// The objects the tracks animate, each path once, in the order tracks first name them. An
  /// animator finds each below an earlier one whose path leads there (`from`, walking on with
  /// the rest of the path from `skip`), or from the animated object (`from` -1).
  struct TargetPath {
    std::string path;
    int from = -1;
    std::size_t skip = 0;
  };
  const std::vector<TargetPath>& targetPaths() const { return targetPaths_; }
  /// The index in targetPaths() of the object track `track` animates.
  std::size_t targetOf(std::size_t track) const { return trackTargets_[track]; }

  /// Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Folds a playback time (seconds since the state began, any size) into the clip: wrapped
  /// for a looping clip, held at the ends for one that does not loop.
  float localTime(float playbackTime) const;

 private:
  AnimationClip& add(std::unique_ptr<AnimationTrack> track);
  std::size_t targetIndex(const std::string& path);

  std::string name_;
  float length_;
  bool loop_;
  std::vector<std::unique_ptr<AnimationTrack>> tracks_;
  std::vector<AnimationEvent> events_;
  std::vector<TargetPath> targetPaths_;
  std::vector<std::size_t> trackTargets_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
