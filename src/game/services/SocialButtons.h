#pragma once
// The share and link buttons of the main menu and the run HUD: 0 opens the maker's Facebook
// page, 1 the maker's Twitter profile, 2 shares a recommendation of the game, 3 opens the game's
// store page; any other value does nothing. The links are settings (platform::LinkSettings);
// the store-page link also ends both share texts. A failure (no app for a link, no clipboard)
// is logged and the game goes on.
#include <string>

namespace platform {
struct LinkSettings;
}

namespace SocialButtons {

/// Where the button is: the two screens share different texts.
enum class From { MainMenu, RunHud };

inline constexpr int facebook = 0;
inline constexpr int twitter = 1;
inline constexpr int share = 2;
inline constexpr int store = 3;

/// What button `p` does, with the links of the data folder's settings file.
void press(int p, From from);
/// The same with given links.
void press(int p, From from, const platform::LinkSettings& links);

/// The subject and text shared from `from`.
std::string shareSubject(From from);
std::string shareText(From from, const std::string& storeLink);

}  // namespace SocialButtons
