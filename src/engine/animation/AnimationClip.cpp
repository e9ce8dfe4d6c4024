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
  trackTargets_.push_back(targetIndex(track->path()));
  tracks_.push_back(std::move(track));
  return *this;
}

// A new path is walked on from the longest known one leading there. A path walk takes one name
// between slashes at a time, so "a/b" then "c" reaches what "a/b/c" does, but only when the
// shorter path does not end in a slash (the walk ignores one trailing slash and reads "a//c" as
// an empty name between).
std::size_t AnimationClip::targetIndex(const std::string& path) {
  TargetPath added{path};
  std::size_t longest = 0;
  for (std::size_t i = 0; i < targetPaths_.size(); ++i) {
    const std::string& known = targetPaths_[i].path;
    if (known == path) return i;
    bool leadsThere = !known.empty() && known.back() != '/' && path.size() > known.size() &&
                      path.compare(0, known.size(), known) == 0 && path[known.size()] == '/';
    if (leadsThere && known.size() > longest) {
      added.from = static_cast<int>(i);
      added.skip = known.size() + 1;
      longest = known.size();
    }
  }
  targetPaths_.push_back(std::move(added));
  return targetPaths_.size() - 1;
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
