#include "patdata/baken_view.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/pat_file_start.h"
#include "patdata/pat_paths.h"
#include "patdata/ticket_file.h"
#include "patdata/ticket_file_name.h"
#include "patdata/ticket_log_file.h"
#include "resources/main_form_controls.h"

namespace velmora::patdata {
namespace {

// Character heights in pixels of a font size in points on a 96-DPI screen, rounded as
// the system rounds them (7 points: 9 pixels, 12 points: 16).
constexpr int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

// The mark beside the number boxes: three small stars after a single number, moved to
// the right into the unused second box; a dash at the design's size between two numbers.
// 156, not 160: a six-digit amount reaches left to 186, where the stars end.
constexpr int kHosiLeftSingle = 156;
constexpr int kHosiLeftPair = 153;
constexpr int kHosiPxSingle = PixelsOfPoints(7);
constexpr int kHosiPxPair = PixelsOfPoints(12);
static_assert(kHosiPxSingle == 9 && kHosiPxPair == 16);
// The label is sized for the dash; three bold stars at 9 pixels need 30 pixels in the
// Japanese fonts (a pixel more than their height each), or they would be cut off.
constexpr int kHosiWidthSingle = 30;

[[noreturn]] void Unreadable(std::string_view what, const std::string& path,
                             const std::string& reason) {
  throw std::runtime_error(std::string(what) + " " + path + " を読めませんでした。（" + reason +
                           "）");
}

// The ticket file `name` (as the log stores it), or nullopt when there is none to show yet.
std::optional<TicketRecord> ReadNamedTicket(platform::FileSystem& files, const std::string& pat_dir,
                                            const std::string& name,
                                            const platform::LocalTime& today) {
  const std::optional<std::string> ticket_path = TicketFilePath(pat_dir, name);
  if (!ticket_path) return std::nullopt;
  constexpr std::string_view kTicket = "馬券ファイル";
  const auto ticket_bytes =
      ReadThisDaysFileStart(files, *ticket_path, kTicketFileBlock, kTicket, FileDay{today, {}});
  if (!ticket_bytes) return std::nullopt;
  const TicketRead ticket = ReadTicketFile(*ticket_bytes);
  if (ticket.problem == TicketProblem::kNotANumber) {
    Unreadable(kTicket, *ticket_path, ticket.reason);
  }
  return ticket.record;
}

// The accepted ticket PAT logged last, or nullopt when there is none to show yet.
std::optional<TicketRecord> ReadLatestTicket(platform::FileSystem& files,
                                             const std::string& pat_dir,
                                             const platform::LocalTime& today) {
  constexpr std::string_view kLog = "投票ログファイル";
  const std::string log_path = PatFilePath(pat_dir, kTicketLogFileName);
  const auto log_bytes = ReadFileStart(files, log_path, kTicketLogBlock, kLog);
  if (!log_bytes) return std::nullopt;
  const TicketLogRead log = ReadTicketLog(*log_bytes);
  if (log.problem == TicketLogProblem::kCountNotANumber) Unreadable(kLog, log_path, log.reason);
  if (!log.latest || !IsAccepted(*log.latest)) return std::nullopt;

  return ReadNamedTicket(files, pat_dir, log.latest->name, today);
}

void ShowTicket(ui::Form& main, const TicketFace& face) {
  main[controls::kLabelBDate].SetCaption(face.date);
  main[controls::kLabelBKeibajou].SetCaption(face.course);
  main[controls::kLabelBRaceNo].SetCaption(face.race);
  main[controls::kLabelBKensyu].SetCaption(face.kind);
  main[controls::kLabelBUmaB1].SetCaption(face.first);

  ui::Control& hosi = main[controls::kLabelBHosi];
  ui::Control& second = main[controls::kLabelBUmaB2];
  if (face.pair) {
    hosi.SetBounds(kHosiLeftPair, hosi.top(), hosi.design().width, hosi.height());
    hosi.SetCaption("－");
    hosi.SetFontHeight(kHosiPxPair);
    main[controls::kLabelBUmaW2].Show();
    second.SetCaption(face.second);
    second.Show();
  } else {
    hosi.SetBounds(kHosiLeftSingle, hosi.top(), kHosiWidthSingle, hosi.height());
    hosi.SetFontHeight(kHosiPxSingle);
    hosi.SetCaption("★★★");
    main[controls::kLabelBUmaW2].Hide();
    second.Hide();
    second.SetCaption("");
  }

  main[controls::kLabelBKin1].SetCaption(face.amount);
  main[controls::kLabelBMaisu].SetCaption(face.count);
  main[controls::kLabelBGoukei].SetCaption(face.total);
  main[controls::kBakenPanel].Show();
}

}  // namespace

std::int32_t BakenView(platform::FileSystem& files, ui::Form& main,
                       const state::ProgramState& state, const platform::LocalTime& today) {
  const std::optional<TicketRecord> ticket = ReadLatestTicket(files, state.settings.pat_dir, today);
  if (!ticket) return 0;
  ShowTicket(main, FaceOf(*ticket));
  return 1;
}

std::int32_t BakenViewOf(platform::FileSystem& files, ui::Form& main,
                         const state::ProgramState& state, const std::string& ticket_name,
                         const platform::LocalTime& today) {
  const std::optional<TicketRecord> ticket =
      ReadNamedTicket(files, state.settings.pat_dir, ticket_name, today);
  if (!ticket) return 0;
  ShowTicket(main, FaceOf(*ticket));
  return 1;
}

}  // namespace velmora::patdata
