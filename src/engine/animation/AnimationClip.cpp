#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMinLength = 1e-4f;
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, kMinLength)), loop_(loop) {}

AnimationClip& AnimationClip::position(std::string path, std::vector<Keyframe<Vec2>> keys,
                                       Interpolation interpolation) {
  return track(std::move(path), bindings::localPosition(), std::move(keys), interpolation);
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<Keyframe<Vec2>> keys,
                                    Interpolation interpolation) {
  return track(std::move(path), bindings::localScale(), std::move(keys), interpolation);
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<Keyframe<float>> keys,
                                       Interpolation interpolation) {
  return track(std::move(path), bindings::localRotation(), std::move(keys), interpolation);
}

AnimationClip& AnimationClip::active(std::string path, std::vector<Keyframe<bool>> keys) {
  return track(std::move(path), bindings::active(), std::move(keys), Interpolation::Step);
}

AnimationClip& AnimationClip::add(std::unique_ptr<AnimationTrack> track) {
  routes_.push_back(routeTo(track->path()));
  tracks_.push_back(std::move(track));
  return *this;
}

// An earlier track on the same path gives its object as it is; one on the longest path leading
// there gives the object to walk on from. A path walk takes one name between slashes at a time,
// so "a/b" then "c" reaches what "a/b/c" does, but only when the earlier path does not end in a
// slash (the walk ignores one trailing slash and treats "a//c" as an empty name between).
AnimationClip::TargetRoute AnimationClip::routeTo(const std::string& path) const {
  TargetRoute best;
  std::size_t bestLength = 0;
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const std::string& earlier = tracks_[i]->path();
    if (earlier == path) return {static_cast<int>(i), path.size()};
    bool leadsThere = !earlier.empty() && earlier.back() != '/' && path.size() > earlier.size() &&
                      path.compare(0, earlier.size(), earlier) == 0 && path[earlier.size()] == '/';
    if (leadsThere && earlier.size() > bestLength) {
      best = {static_cast<int>(i), earlier.size() + 1};
      bestLength = earlier.size();
    }
  }
  return best;
}

AnimationClip& AnimationClip::event(float time, std::function<void(GameObject&)> call, std::string name) {
  AnimationEvent e{std::clamp(time, 0.0f, length_), std::move(call), std::move(name)};
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  return *this;
}

float AnimationClip::localTime(float playbackTime) const {
  if (loop_) {
    float t = std::fmod(playbackTime, length_);
    return t < 0.0f ? t + length_ : t;
  }
  return std::clamp(playbackTime, 0.0f, length_);
}

}  // namespace engine
