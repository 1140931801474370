#pragma once
// Names of the pictures that image controls show. The host draws them.

#include <string_view>

namespace velmora::ui::pictures {

inline constexpr std::string_view kTitle = "title";           // the program's title picture
inline constexpr std::string_view kSplash = "splash";         // the splash's title picture
inline constexpr std::string_view kTicket = "ticket";         // the blank face of a betting ticket
inline constexpr std::string_view kResultBoard = "keijiban";  // the result board
inline constexpr std::string_view kPurchaseMark = "mark";    // the purchase marker on the race card
inline constexpr std::string_view kDirectory = "directory";  // small picture of the directory panel
// Gallop frames 0-3 of the two running horses of the result board.
inline constexpr std::string_view kHorseFrames[4] = {"uma0", "uma1", "uma2", "uma3"};

}  // namespace velmora::ui::pictures
