#pragma once
// The numbers of the steps of a racing day, as MtrixState holds them and as the
// time-out message shows them ("No.0013" is step 13).

#include <cstdint>

namespace velmora::sequencer::step {

// Log-in and meeting information.
inline constexpr std::int32_t kInputIDPW = 0;
inline constexpr std::int32_t kData1Get = 1;
inline constexpr std::int32_t kData2Get = 2;
inline constexpr std::int32_t kInfoPView = 3;
inline constexpr std::int32_t kInfoPWait = 4;
inline constexpr std::int32_t kData3Get = 5;
inline constexpr std::int32_t kMainMenu = 6;
// Race cards.
inline constexpr std::int32_t kPadocGet = 10;
inline constexpr std::int32_t kPadocDataGet = 11;
inline constexpr std::int32_t kPadocDataCheck = 12;
// Odds and the horse.
inline constexpr std::int32_t kOddsTimeWait = 13;
inline constexpr std::int32_t kOddsGet = 14;
inline constexpr std::int32_t kOddsDataGet = 15;
inline constexpr std::int32_t kOddsDataCheck = 16;
// Purchase.
inline constexpr std::int32_t kMainMenuTouhyou = 20;
inline constexpr std::int32_t kTouhyouGet = 21;
inline constexpr std::int32_t kTouhyouDataReGet = 22;
inline constexpr std::int32_t kTouhyouDataGet = 23;
inline constexpr std::int32_t kTouhyouDataCheck = 24;
inline constexpr std::int32_t kTouhyouDataResCheck = 25;
inline constexpr std::int32_t kTouhyouDataResult = 26;
// Result.
inline constexpr std::int32_t kKakuteiTimeWait = 30;
inline constexpr std::int32_t kKakuteiGet = 31;
inline constexpr std::int32_t kKakuteiDataGet = 32;
inline constexpr std::int32_t kKakuteiDataCheck = 33;
// No run.
inline constexpr std::int32_t kStopped = 99;

}  // namespace velmora::sequencer::step
