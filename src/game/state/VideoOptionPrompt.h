#pragma once
// The revive window's watch-video prompt as the advertising side reaches it from below the run
// HUD: the run-HUD controller implements it, and playerinfo finds it through its `controller`.
class VideoOptionPrompt {
 public:
  virtual ~VideoOptionPrompt() = default;
  /// Shows the prompt to watch a video while `x` lives do not cover a revive; hides it otherwise.
  virtual void useVideooption(int x) = 0;
};
