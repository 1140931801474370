#include "campaign/campaign_day.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/main_form.h"
#include "campaign/invariants.h"
#include "platform/sim/sim_test_support.h"
#include "platform/text_codec.h"
#include "resources/main_form_controls.h"
#include "sequencer/odds_time.h"
#include "sequencer/purchase_phase.h"
#include "sequencer/step_numbers.h"
#include "standin/ledger.h"
#include "standin/scenario_generator.h"
#include "standin/scenario_writer.h"
#include "standin/sim/sim_pat.h"
#include "state/run_table.h"

namespace velmora::campaign {
namespace {

namespace run_index = state::run_index;
namespace step = sequencer::step;

constexpr char kPatSettings[] = "[Option]\r\nPat98_ID=12345678\r\nPat98_Dir=C:\\Pat98\r\n";
// The popularity rule's favourite at any odds: every race is bought.
constexpr char kEveryFavouriteWin[] =
    "[買い方]\r\n方法=2\r\n購入勝式=1\r\n馬人気=0\r\n条件倍率=0\r\n";
constexpr char kEveryFavouritePlace[] =
    "[買い方]\r\n方法=2\r\n購入勝式=2\r\n馬人気=0\r\n条件倍率=0\r\n";
constexpr platform::LocalTime kMorning{2026, 3, 1, 9, 34, 0, 0};
constexpr std::int64_t kDayBoundMs = 16LL * 3600 * 1000;
// A user who finds the run stopped starts it again a minute later, twice at most a day.
constexpr std::int64_t kRestartAfterMs = 60'000;
constexpr int kMaxRestarts = 2;
constexpr std::int64_t kPollMs = 10;

int SecondsOf(const platform::LocalTime& time) {
  return time.hour * 3600 + time.minute * 60 + time.second;
}

// Watches one day of the program on the simulated machine and plays the desktop's faults.
class DayWatch {
 public:
  DayWatch(platform::sim::SimWorld& world, app::MainForm& main, DayRecord& record,
           std::function<void()> close_pat)
      : world_(world),
        main_(main),
        record_(record),
        close_pat_(std::move(close_pat)),
        timer_(main.form().GetTimer(controls::kMtrixTimer)) {
    world_.OnMessageBox([this](const platform::sim::ShownMessageBox& box) {
      record_.messages.push_back(box.text);
      run_message_ = box.text;
    });
  }

  void Schedule(const DesktopFault& fault) {
    const std::int64_t delay_ms =
        (static_cast<std::int64_t>(fault.at_seconds) - SecondsOf(world_.Now())) * 1000;
    if (delay_ms < 0) return;
    switch (fault.kind) {
      case DesktopFaultKind::kClockJump:
        world_.After(delay_ms, [this] {
          const int later = (SecondsOf(world_.Now()) + 60) % standin::kSecondsPerDay;
          world_.SetTimeOfDay(later / 3600, later / 60 % 60, later % 60);
        });
        break;
      case DesktopFaultKind::kStopDuringWait:
        world_.After(delay_ms, [this] { PressStopDuringWait(); });
        break;
    }
  }

  void StartRun() {
    run_message_.reset();
    running_ = true;
    main_.form().Click(controls::kAutoBut);
  }

  // Notes what the last dispatch changed; true once the day is over.
  bool Observe() {
    const sequencer::Sequencer& run = main_.sequencer();
    const state::RunTable& table = main_.state().run;
    const std::int32_t now = run.MtrixState();
    const std::int32_t ladder = table[run_index::kChaseStep];
    if (ladder != ladder_) record_.ladder_moves.push_back({state_, ladder_, ladder});
    if (state_ == step::kTouhyouGet && now == step::kTouhyouDataReGet) {
      record_.keyed.push_back({main_.state().meeting.keibajou_code, table[run_index::kBetRace],
                               table[run_index::kChosenHorse],
                               table[run_index::kBetKind] == 1 ? 1 : 2, table[run_index::kStakeNow],
                               table.ChaseStake(table[run_index::kChaseStep] + 1)});
    }
    if (state_ == step::kKakuteiDataCheck && now != step::kKakuteiDataCheck &&
        now != step::kKakuteiDataGet && (now == step::kOddsTimeWait || ladder != ladder_)) {
      record_.results.push_back(
          {main_.state().meeting.keibajou_code, table[run_index::kResultRace], ladder_, ladder});
    }
    if (running_ && !run.Running()) {
      running_ = false;
      record_.run_ends.push_back({user_stopped_, restarts_ > 0, state_, run_message_});
      user_stopped_ = false;
      const bool day_over = run_message_ && *run_message_ == sequencer::kDayOverMessage;
      if (!day_over && restarts_ < kMaxRestarts) {
        ++restarts_;
        restart_pending_ = true;
        // The first time, the user closes PAT before starting again, as the program's
        // messages ask; the second time PAT is left as it is.
        if (restarts_ == 1) close_pat_();
        world_.After(kRestartAfterMs, [this] {
          restart_pending_ = false;
          if (!main_.sequencer().Running()) StartRun();
        });
      }
    }
    state_ = now;
    ladder_ = ladder;
    return !running_ && !restart_pending_;
  }

 private:
  bool InTick() const { return main_.sequencer().Running() && !timer_.enabled(); }

  // Presses the stop button as soon as a step is waiting (events run inside its wait).
  void PressStopDuringWait() {
    if (!main_.sequencer().Running()) return;
    if (!InTick()) {
      world_.After(kPollMs, [this] { PressStopDuringWait(); });
      return;
    }
    user_stopped_ = true;
    main_.form().Click(controls::kAutoBut);
  }

  platform::sim::SimWorld& world_;
  app::MainForm& main_;
  DayRecord& record_;
  std::function<void()> close_pat_;
  ui::Timer& timer_;
  std::int32_t state_ = step::kStopped;
  std::int32_t ladder_ = 0;
  bool running_ = false;
  bool user_stopped_ = false;
  bool restart_pending_ = false;
  int restarts_ = 0;
  std::optional<std::string> run_message_;
};

void PlayDay(DayOutcome& day, bool place_tickets) {
  platform::sim::ScratchWorld sim(kMorning);
  const std::string settings = platform::Utf8ToCp932(
      std::string(kPatSettings) + (place_tickets ? kEveryFavouritePlace : kEveryFavouriteWin));
  sim.world.WriteFile("C:\\Velmora\\Velmora.set", settings);
  auto pat = standin::sim::InstallSimPat(sim.world, day.scenario);
  DayRecord& record = day.record;
  {
    app::MainForm main(sim.world.platform(), sim.world.form_host());
    main.form().SetVisible(true);
    main.form()["CheckKaisaiBox1"].SetChecked(standin::HasWesternMeeting(day.scenario));

    DayWatch watch(sim.world, main, record, [&pat] {
      if (pat->running() && pat->standin()) pat->standin()->Quit();
    });
    for (const DesktopFault& fault : day.faults.desktop) watch.Schedule(fault);
    try {
      watch.StartRun();
      record.ended_in_bound = sim.world.RunUntil([&] { return watch.Observe(); }, kDayBoundMs);
    } catch (const std::exception& error) {
      record.escaped_error = error.what();
    } catch (...) {
      record.escaped_error = "an exception of unknown type";
    }
    record.invested_total = main.state().run[run_index::kInvestedTotal];
    record.unsettled_yen = main.state().money.UnknownYen();
    record.nested_ticks = main.sequencer().nested_ticks();
  }
  const std::filesystem::path ledger = pat->HostPath(standin::kLedgerFileName);
  std::error_code ignored;
  if (std::filesystem::exists(ledger, ignored)) {
    standin::LedgerReadResult read = standin::ReadLedgerFile(ledger);
    record.ledger = std::move(read.entries);
    record.ledger_error = read.error;
  }
}

}  // namespace

DayOutcome RunCampaignDay(std::uint64_t seed) {
  DayOutcome day;
  day.seed = seed;
  standin::GeneratorOptions options;
  options.seed = seed;
  options.first_post = standin::TimeSpec{false, 10 * 3600};
  options.year = kMorning.year;
  options.month = kMorning.month;
  options.day = kMorning.day;
  day.scenario = standin::GenerateScenario(options);
  day.faults = DrawFaults(seed, day.scenario);
  day.scenario.faults.insert(day.scenario.faults.end(), day.faults.pat.begin(),
                             day.faults.pat.end());
  PlayDay(day, seed % 4 == 3);
  day.violations = CheckDay(day.record, day.scenario);
  return day;
}

std::string ReplayText(const DayOutcome& day) {
  std::string text = "# campaign day, seed " + std::to_string(day.seed) + "\n";
  for (const DesktopFault& fault : day.faults.desktop) {
    text += "# desktop fault: " + DesktopFaultText(fault) + "\n";
  }
  return text + standin::FormatScenario(day.scenario);
}

}  // namespace velmora::campaign
