#include "patdata/kekka_view.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "patdata/board_frames.h"
#include "patdata/pat_file_start.h"
#include "patdata/result_file.h"
#include "platform/text_codec.h"
#include "resources/main_form_controls.h"
#include "ui/pictures.h"

namespace velmora::patdata {
namespace {

constexpr std::string_view kResultFile = "結果ファイル";

// The horses start beyond the board's right edge, the second one nearer to it.
constexpr int kUma1Start = 80;
constexpr int kUma2Start = 40;

[[noreturn]] void Unreadable(const std::string& path, const std::string& reason) {
  throw std::runtime_error(std::string(kResultFile) + " " + path + " を読めませんでした。（" +
                           reason + "）");
}

// The labels that the animation reveals, hidden until their frame.
void HideRevealedLabels(ui::Form& main) {
  for (std::string_view placing : controls::kLabelChaku) main[placing].Hide();
  main[controls::kLabelRaceTime].Hide();
  for (std::string_view margin : controls::kLabelChakusa) main[margin].Hide();
  main[controls::kLabelLanp].Hide();
  main[controls::kLabelKakutei].Hide();
}

void SetTexts(ui::Form& main, const ResultRecord& result) {
  auto shown = [](const std::string& cp932) { return platform::Cp932ToUtf8(cp932); };
  main[controls::kLabelRaceNo].SetCaption(shown(result.race_number));
  main[controls::kLabelKeibajou].SetCaption(shown(result.course_name));
  for (int k = 0; k < controls::kBoardPlacings; ++k) {
    main[controls::kLabelChaku[k]].SetCaption(shown(result.placings[k]));
  }
  main[controls::kLabelRaceTime].SetCaption(shown(result.race_time));
  for (int k = 0; k < controls::kBoardPlacings - 1; ++k) {
    main[controls::kLabelChakusa[k]].SetCaption(shown(result.margins[k]));
  }
  main[controls::kLabelSiba].SetCaption(shown(result.going_turf));
  main[controls::kLabeldato].SetCaption(shown(result.going_dirt));
}

// Shows the board from its first frame; a board already up starts again.
void StartBoard(ui::Form& main, state::RunTable& run, const ResultRecord& result) {
  HideRevealedLabels(main);
  SetTexts(main, result);
  main[controls::kKekkaPanel].Show();
  const int board_width = main[controls::kImageKeijiban].width();
  main[controls::kImageUma1].SetLeft(board_width + kUma1Start);
  main[controls::kImageUma2].SetLeft(board_width + kUma2Start);
  main.GetTimer(controls::kKekkaTimer).Arm();
  run[state::run_index::kBoardFrame] = 0;
}

void ApplyFrame(ui::Form& main, const BoardFrameActions& actions) {
  if (actions.close) {
    KekkaHide(main);
    return;
  }
  if (actions.horses) {
    ui::Control& uma1 = main[controls::kImageUma1];
    ui::Control& uma2 = main[controls::kImageUma2];
    uma1.SetLeft(uma1.left() + actions.horses->uma1_dx);
    uma1.SetPicture(ui::pictures::kHorseFrames[actions.horses->uma1_picture]);
    uma2.SetLeft(uma2.left() + actions.horses->uma2_dx);
    uma2.SetPicture(ui::pictures::kHorseFrames[actions.horses->uma2_picture]);
  }
  if (actions.write_kakutei) main[controls::kLabelKakutei].SetCaption(kKakuteiCaption);
  for (const LabelChange& change : actions.labels) {
    main[change.control].SetVisible(change.visible);
  }
}

}  // namespace

std::int32_t KekkaView(platform::FileSystem& files, ui::Form& main, state::ProgramState& state,
                       const FileDay& day, const state::MoneyTicket* ticket,
                       state::TicketOutcome* outcome) {
  state::RunTable& run = state.run;
  const state::ChosenMeeting& meeting = state.meeting;
  const std::string path =
      ResultFilePath(state.settings.pat_dir, meeting.keibajou_code, meeting.kaisai_kai,
                     meeting.kaisai_nichi, run[state::run_index::kResultRace]);
  const auto bytes = ReadThisDaysFileStart(files, path, kResultFileBlock, kResultFile, day);
  if (!bytes) return kKekkaNone;
  const ResultRead read = ReadResultFile(*bytes);
  if (read.problem == ResultProblem::kShort) return kKekkaNone;
  if (!read.record) Unreadable(path, read.reason);

  // Decided before anything is shown, so that a result that cannot be settled leaves
  // the board and the counters as they were.
  const ResultRecord& result = *read.record;
  const std::int32_t horse = ticket ? ticket->horse : run[state::run_index::kChosenHorse];
  const std::int32_t stake = ticket ? ticket->stake_yen : run[state::run_index::kStakeNow];
  const state::BetType bet_type =
      ticket ? ticket->bet_type : state::BetTypeOfSetting(run[state::run_index::kBetKind]);
  const state::TicketOutcome judgement = state::JudgeOutcome(
      horse, bet_type, stake, result.winner, result.payout_horse, result.payout_per_100);
  if (judgement.return_yen && *judgement.return_yen > std::numeric_limits<std::int32_t>::max()) {
    throw std::runtime_error(std::string(kResultFile) + " " + path + " の払戻金 " +
                             std::to_string(result.payout_per_100) + "円 × " +
                             std::to_string(stake / state::kStakeUnitYen) +
                             "口 = " + std::to_string(*judgement.return_yen) +
                             "円は扱える金額を超えています。");
  }

  StartBoard(main, run, result);
  if (outcome) *outcome = judgement;
  if (!judgement.hit) return kKekkaMiss;
  run[state::run_index::kReturnNow] = static_cast<std::int32_t>(judgement.return_yen.value_or(0));
  return kKekkaHit;
}

void KekkaTimerTimer(ui::Form& main, state::RunTable& run) {
  const std::int32_t t = run[state::run_index::kBoardFrame];
  ApplyFrame(main, BoardFrameActionsAt(t, main[controls::kLabelChaku[0]].visible()));
  run[state::run_index::kBoardFrame] = NextBoardFrame(t);
}

void KekkaHide(ui::Form& main) {
  main.GetTimer(controls::kKekkaTimer).Disarm();
  main[controls::kKekkaPanel].Hide();
}

}  // namespace velmora::patdata
