#include "app/settings/settings_file.h"

#include <limits>

#include "app/settings/pin_protection.h"
#include "resources/main_form_controls.h"
#include "state/ticket.h"

namespace velmora::app {
namespace {

constexpr int kSpeedIntervals[] = {20, 100, 500, 1000, 3000};
constexpr std::int32_t kMinOddsTable[] = {0, 10, 15, 20, 30, 40, 50, 100, 200, 300, 500, 990};

std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::string SettingsFilePath(std::string_view program_path) {
  const std::size_t separator = program_path.find_last_of("\\/");
  const std::size_t dot = program_path.find_last_of('.');
  const bool has_extension =
      dot != std::string_view::npos && (separator == std::string_view::npos || dot > separator);
  return std::string(program_path.substr(0, has_extension ? dot : program_path.size())) + ".set";
}

std::string ProgramDirectory(std::string_view program_path) {
  const std::size_t separator = program_path.find_last_of('\\');
  return separator == std::string_view::npos ? std::string()
                                             : std::string(program_path.substr(0, separator + 1));
}

std::int32_t ReadIntegerText(std::string_view text, std::int32_t fallback) {
  std::string_view hex;
  if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"))) {
    hex = text.substr(2);
  } else if (text.starts_with("$")) {
    hex = text.substr(1);
  }
  if (!hex.empty() || text.starts_with("$")) {
    const std::optional<std::uint64_t> value = ParseDigits(hex, 16, 0xFFFFFFFFu);
    return value ? static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)) : fallback;
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : std::uint64_t{std::numeric_limits<std::int32_t>::max()};
  const std::optional<std::uint64_t> value = ParseDigits(text, 10, limit);
  if (!value) return fallback;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*value)
                                            : static_cast<std::int64_t>(*value));
}

int IntervalForSpeed(std::int32_t speed) {
  return speed >= 1 && speed <= 5 ? kSpeedIntervals[speed - 1] : 500;
}

std::int32_t SpeedForInterval(int interval_ms) {
  for (int speed = 1; speed <= 5; ++speed) {
    if (kSpeedIntervals[speed - 1] == interval_ms) return speed;
  }
  return 3;
}

std::string SpeedButtonForInterval(int interval_ms) {
  return controls::ConSpeed(SpeedForInterval(interval_ms));
}

std::int32_t MinOddsForIndex(std::int32_t index) {
  return index >= 0 && index < 12 ? kMinOddsTable[index] : 15;
}

std::int32_t PopularityRankRule(std::int32_t stored) { return stored > 18 ? 0 : stored; }

std::int32_t OddsLeadMinutesRule(std::int32_t stored) { return stored > 9 ? 6 : stored; }

SettingsWriteError::SettingsWriteError(const std::string& path)
    : std::runtime_error(path + " に書き込めません") {}

SettingsFile::SettingsFile(platform::PrivateProfile& profile, platform::SecretStore& secrets,
                           std::string path)
    : profile_(profile), secrets_(secrets), path_(std::move(path)) {}

std::string SettingsFile::ReadText(std::string_view section, std::string_view key,
                                   std::string_view fallback) {
  return profile_.ReadString(path_, section, key, fallback);
}

std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) {
  return ReadIntegerText(profile_.ReadString(path_, section, key, ""), fallback);
}

std::string SettingsFile::ReadPin() {
  return RecoverPin(secrets_, ReadText(settings_keys::kOption, settings_keys::kPatPassword,
                                       settings_defaults::kPatPassword));
}

void SettingsFile::WriteText(std::string_view section, std::string_view key,
                             std::string_view value) {
  if (!profile_.WriteString(path_, section, key, value)) throw SettingsWriteError(path_);
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                std::int32_t value) {
  WriteText(section, key, std::to_string(value));
}

void SettingsFile::WritePin(std::string_view pin) {
  const std::optional<std::string> stored = ProtectPin(secrets_, pin);
  if (!stored) throw SettingsWriteError(path_);
  WriteText(settings_keys::kOption, settings_keys::kPatPassword, *stored);
}

int LoadSettings(SettingsFile& file, state::ProgramState& state) {
  namespace keys = settings_keys;
  namespace defaults = settings_defaults;
  namespace index = state::run_index;
  state.settings.pat_id = file.ReadText(keys::kOption, keys::kPatId, defaults::kPatId);
  state.settings.pat_password = file.ReadPin();
  state.settings.pat_dir = file.ReadText(keys::kOption, keys::kPatDir, defaults::kPatDir);
  const int interval = IntervalForSpeed(
      file.ReadInteger(keys::kOption, keys::kControlSpeed, defaults::kControlSpeed));

  state::RunTable& run = state.run;
  for (int race = 1; race <= state::kMaxRaces; ++race) {
    run.RaceHorse(race) = file.ReadInteger(keys::kHorses, keys::RaceKey(race), 0);
  }
  for (int step = 1; step <= state::kLadderSteps; ++step) {
    run.ChaseStake(step) =
        file.ReadInteger(keys::kStakes, keys::RaceKey(step), defaults::kStakes[step - 1]);
  }
  run[index::kBetKind] = file.ReadInteger(keys::kBuying, keys::kBetKind, defaults::kBetKind);
  run[index::kBuyMethod] = file.ReadInteger(keys::kBuying, keys::kBuyMethod, defaults::kBuyMethod);
  run[index::kPopularityRank] = PopularityRankRule(
      file.ReadInteger(keys::kBuying, keys::kPopularityRank, defaults::kPopularityRank));
  run[index::kMinOdds] = MinOddsForIndex(
      file.ReadInteger(keys::kBuying, keys::kMinOddsIndex, defaults::kMinOddsIndex));
  run[index::kOddsLeadMinutes] = OddsLeadMinutesRule(
      file.ReadInteger(keys::kOther, keys::kOddsLeadMinutes, defaults::kOddsLeadMinutes));

  state::AutoResume& resume = state.auto_resume;
  resume.enabled = file.ReadInteger(keys::kAutoResume, keys::kAutoResumeOn, 0) == 1;
  resume.count = AutoResumeCountRule(file.ReadInteger(keys::kAutoResume, keys::kAutoResumeCount,
                                                      state::AutoResume::kDefaultCount));
  state.day_limits.invest_yen =
      DayLimitRule(file.ReadInteger(keys::kLimits, keys::kInvestLimit, 0));
  state.day_limits.loss_yen = DayLimitRule(file.ReadInteger(keys::kLimits, keys::kLossLimit, 0));
  return interval;
}

std::int32_t AutoResumeCountRule(std::int32_t stored) {
  return stored >= state::AutoResume::kFewest && stored <= state::AutoResume::kMost
             ? stored
             : state::AutoResume::kDefaultCount;
}

std::int32_t DayLimitRule(std::int32_t stored) { return stored > 0 ? stored : 0; }

}  // namespace velmora::app
