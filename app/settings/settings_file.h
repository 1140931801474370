#pragma once
// The settings file: an INI file next to the program ("Velmora.set" for
// "Velmora.exe") in the system's ANSI code page, read once at start-up and written
// key by key by the settings panels.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/private_profile.h"
#include "platform/secret_store.h"
#include "state/program_state.h"
#include "state/ticket.h"

namespace velmora::app {

namespace settings_keys {
inline constexpr std::string_view kOption = "Option";
inline constexpr std::string_view kPatId = "Pat98_ID";
inline constexpr std::string_view kPatPassword = "Pat98_PW";
inline constexpr std::string_view kPatDir = "Pat98_Dir";
inline constexpr std::string_view kControlSpeed = "PatControlSpeed";
inline constexpr std::string_view kHorses = "買い目";  // "1Race" .. "12Race"
inline constexpr std::string_view kStakes = "掛け金";  // "1Race" .. "12Race"
inline constexpr std::string_view kBuying = "買い方";
inline constexpr std::string_view kBetKind = "購入勝式";
inline constexpr std::string_view kBuyMethod = "方法";
inline constexpr std::string_view kPopularityRank = "馬人気";
inline constexpr std::string_view kMinOddsIndex = "条件倍率";
inline constexpr std::string_view kOther = "その他";
inline constexpr std::string_view kOddsLeadMinutes = "獲得時刻";
inline constexpr std::string_view kWeb = "Web";  // the web pages the menus open
inline constexpr std::string_view kUpdatePage = "UpdatePage";
inline constexpr std::string_view kPartnerPage = "PartnerPage";
inline constexpr std::string_view kMakerPage = "MakerPage";
inline constexpr std::string_view kAutoResume = "自動再開";
inline constexpr std::string_view kAutoResumeOn = "有効";     // 1 on, anything else off
inline constexpr std::string_view kAutoResumeCount = "回数";  // 1-10
inline constexpr std::string_view kLimits = "上限";
inline constexpr std::string_view kInvestLimit = "投資";  // yen, 0 none
inline constexpr std::string_view kLossLimit = "損失";    // yen, 0 none
// The key of race `race` (1-12) in the horse and stake sections.
inline std::string RaceKey(int race) { return std::to_string(race) + "Race"; }
}  // namespace settings_keys

namespace settings_defaults {
inline constexpr std::string_view kPatId = "00000000";  // "not set"
inline constexpr std::string_view kPatPassword = "8147";
inline constexpr std::string_view kPatDir = "C:\\Progra~1\\Pat98\\";
inline constexpr std::int32_t kControlSpeed = 3;
inline constexpr std::int32_t kStakes[state::kLadderSteps] = {100, 100, 100, 200, 200, 400,
                                                              400, 500, 800, 800, 800, 1600};
inline constexpr std::int32_t kBetKind = 1;         // win (state::BetTypeOfSetting)
inline constexpr std::int32_t kBuyMethod = 2;       // popularity chase
inline constexpr std::int32_t kPopularityRank = 0;  // the favourite
inline constexpr std::int32_t kMinOddsIndex = 2;    // 1.5
inline constexpr std::int32_t kOddsLeadMinutes = 6;
}  // namespace settings_defaults

// The program's path with its extension replaced by ".set".
std::string SettingsFilePath(std::string_view program_path);
// The program's directory: its path up to and including the last "\".
std::string ProgramDirectory(std::string_view program_path);

// An integer setting's text: hexadecimal after "0x"/"0X" (text longer than two
// characters) or after "$", else a decimal whole number with optional sign; the value
// must fit 32 bits (hexadecimal up to FFFFFFFF, read as signed). Anything else,
// the empty text included, gives `fallback`.
std::int32_t ReadIntegerText(std::string_view text, std::int32_t fallback);

// "PatControlSpeed" 1-5 → Mtrix_Timer's interval 20, 100, 500, 1000, 3000 ms; any
// other value 500 ms. And back: 20 → 1, 100 → 2, 1000 → 4, 3000 → 5, any other → 3.
int IntervalForSpeed(std::int32_t speed);
std::int32_t SpeedForInterval(int interval_ms);
// The speed button that shows `interval_ms`: "ConSpeed1" .. "ConSpeed5", else "ConSpeed3".
std::string SpeedButtonForInterval(int interval_ms);

// "条件倍率" list index 0-11 → MinOdds in tenths; any other index 15.
std::int32_t MinOddsForIndex(std::int32_t index);
// "馬人気": above 18 reads as 0. "獲得時刻": above 9 reads as 6.
std::int32_t PopularityRankRule(std::int32_t stored);
std::int32_t OddsLeadMinutesRule(std::int32_t stored);
// "[自動再開] 回数": outside 1-10 reads as 3. "[上限]": a negative amount reads as 0 (none).
std::int32_t AutoResumeCountRule(std::int32_t stored);
std::int32_t DayLimitRule(std::int32_t stored);

// A key that could not be written; what() is "<full path> に書き込めません".
class SettingsWriteError : public std::runtime_error {
 public:
  explicit SettingsWriteError(const std::string& path);
};

class SettingsFile {
 public:
  SettingsFile(platform::PrivateProfile& profile, platform::SecretStore& secrets, std::string path);

  const std::string& path() const { return path_; }

  // A missing key gives `fallback`; a key present with an empty value gives "".
  std::string ReadText(std::string_view section, std::string_view key, std::string_view fallback);
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback);
  // "Option" "Pat98_PW": protected or (from older versions) plain; see pin_protection.h.
  std::string ReadPin();

  // Each writes one key; a key that cannot be written throws SettingsWriteError, so
  // that the keys after it are not written.
  void WriteText(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  // The PIN is only ever written protected; if it cannot be protected, it is not written.
  void WritePin(std::string_view pin);

 private:
  platform::PrivateProfile& profile_;
  platform::SecretStore& secrets_;
  std::string path_;
};

// Reads every setting in the file's order into `state` (PatId, PatPassword, PatDir,
// RunTable 18-46, the automatic resume and the day's limits) and returns Mtrix_Timer's
// interval.
int LoadSettings(SettingsFile& file, state::ProgramState& state);

}  // namespace velmora::app
