// view_screenshots.exe: shows every view of Velmora's main window, one after the other,
// with the program's own windows, panels and readers, and writes each as a BMP of the
// client area, so that screenshots_e2e.sh can compare them with the references.
//
//   view_screenshots.exe [--check-texts] OUTPUT_DIR PAT_DIR SCENARIO
//
// With --check-texts it shoots nothing: in every view it measures the texts of the
// labels, as shown and the longest each can be given, in the label's own font against
// its room (tests/e2e/text_fit_check.h), writes every measure to OUTPUT_DIR/texts.txt,
// prints each text that does not fit and ends with status 1 when there is one.
//
// The PAT files the views read (meeting files, race card and odds, tickets, a result)
// are written into PAT_DIR from SCENARIO's first meeting with the stand-in's writers.
// The views are reached by calling the handlers the program calls, so a view is shown
// exactly as in a run; the result board's animation is stepped frame by frame instead
// of by its timer, which makes frames 0, 20 and 60 exact. The demo clock (VELMORA_CLOCK)
// should hold the clock still, so that the time shown is the same in every run.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window/main_form.h"
#include "patdata/baken_view.h"
#include "patdata/info_panel_view.h"
#include "patdata/kekka_view.h"
#include "patdata/race_card_view.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_host.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/window_handle.h"
#include "platform/win32/windows_api.h"
#include "resources/main_form_controls.h"
#include "resources/title_form_design.h"
#include "standin/pat_files.h"
#include "standin/scenario.h"
#include "standin/scenario_parser.h"
#include "tests/e2e/text_fit_check.h"

namespace {

using namespace velmora;
namespace fs = std::filesystem;

// Handles every message waiting, then waits a little for the paints they cause.
void Settle(int milliseconds = 250) {
  const DWORD end = GetTickCount() + milliseconds;
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  } while (static_cast<LONG>(GetTickCount() - end) < 0);
}

// The client area of `window` as it is on the screen, written as a 24-bit BMP.
void WriteClientArea(HWND window, const fs::path& file) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int width = client.right, height = client.bottom;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file keeps its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) throw std::runtime_error("CreateDIBSection failed");
  HGDIOBJ previous = SelectObject(memory, bitmap);
  const DWORD stride = ((width * 3 + 3) / 4) * 4;
  // A window that the display has not mapped yet reads as one colour: wait for it.
  for (int attempt = 0; attempt < 40; ++attempt) {
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const unsigned char*>(bits);
    bool uniform = true;
    for (int y = 0; y < height && uniform; ++y) {
      for (int x = 0; x < width * 3; ++x) {
        if (pixels[y * stride + x] != pixels[x % 3]) {
          uniform = false;
          break;
        }
      }
    }
    if (!uniform) break;
    Settle();
  }
  const DWORD image_size = stride * height;
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  header.bfSize = header.bfOffBits + image_size;
  info.bmiHeader.biSizeImage = image_size;
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof(info.bmiHeader));
  out.write(static_cast<const char*>(bits), image_size);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteFile(const fs::path& file, const standin::Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// What is done with each view once it is shown.
class ViewVisitor {
 public:
  virtual ~ViewVisitor() = default;
  virtual void Shoot(const ui::Form& form, const std::string& name) = 0;
};

class ViewShooter : public ViewVisitor {
 public:
  ViewShooter(fs::path output, ui::FormHost& host) : output_(std::move(output)), host_(host) {}

  void Shoot(const ui::Form& form, const std::string& name) override {
    HWND window = platform::win32::ToHwnd(host_.Handle(form));
    SetForegroundWindow(window);
    Settle();
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    // A blinking caret would make the shot depend on its moment: an edit that has the
    // keyboard gives it up while the shot is taken (a focus frame is kept).
    HWND focus = GetFocus();
    wchar_t focus_class[16] = L"";
    if (focus) GetClassNameW(focus, focus_class, 16);
    const bool edit_focused = std::wstring_view(focus_class) == L"Edit";
    if (edit_focused) {
      SetFocus(window);
      Settle();
    }
    WriteClientArea(window, output_ / (name + ".bmp"));
    if (edit_focused) SetFocus(focus);
    std::printf("%s\n", name.c_str());
  }

 private:
  fs::path output_;
  ui::FormHost& host_;
};

class TextChecker : public ViewVisitor {
 public:
  explicit TextChecker(platform::win32::Win32FormHost& host) : check_(host) {}

  void Shoot(const ui::Form& form, const std::string& name) override {
    check_.Check(form, name);
    std::printf("%s\n", name.c_str());
  }
  const e2e::TextFitCheck& check() const { return check_; }

 private:
  e2e::TextFitCheck check_;
};

void Run(ViewVisitor& shooter, platform::win32::Win32FormHost& host,
         platform::win32::Win32Platform& win32, const fs::path& pat_dir,
         const fs::path& scenario_file) {
  standin::ScenarioParseResult parsed = standin::LoadScenarioFile(scenario_file);
  if (!parsed.ok()) throw std::runtime_error("scenario: " + parsed.error);
  standin::Scenario scenario = *parsed.scenario;
  standin::Resolve(scenario, 9 * 3600 + 30 * 60);
  const standin::Meeting& meeting = scenario.meetings.at(0);
  const standin::Race& race = meeting.races.at(0);

  // The splash, as start-up shows it (shot before the start-up's pause).
  ui::Form title(resources::TitleFormDesign());
  host.Realize(title, false);
  title.SetVisible(true);
  shooter.Shoot(title, "splash");
  title.SetVisible(false);

  app::MainForm main(win32.platform(), host);
  main.FormCreate(title);
  ui::Form& form = main.form();
  shooter.Shoot(form, "main-at-rest");

  // The settings panels, each as its menu item opens it, then closed without saving.
  main.SetPat98DirClick();
  shooter.Shoot(form, "directory-panel");
  main.BitSetNGClick();
  main.SetPatIDPassClick();
  shooter.Shoot(form, "login-panel");
  main.BitIDSetNGClick();
  main.SetTanKaiClick();
  shooter.Shoot(form, "bet-registration-panel");
  main.ButTanKaiSetNGClick();
  main.SetUnattendedClick();
  shooter.Shoot(form, "resume-and-limits-panel");
  main.BitLimitSetNGClick();

  // PAT's files of the day, and the run's state as the phases leave it.
  state::ProgramState& state = main.state();
  state.settings.pat_dir = platform::win32::ToUtf8(pat_dir.wstring());
  platform::LocalTime taken{scenario.year, scenario.month, scenario.day, 9, 35, 0, 0};
  for (const standin::PatFile& file : standin::MeetingFiles(scenario, taken)) {
    WriteFile(pat_dir / file.name, file.bytes);
  }
  patdata::InfoPanelView(win32.platform(), app::kApplicationTitle, form, state);
  shooter.Shoot(form, "meeting-panel");
  form[controls::kIniDataPanel].Hide();

  state.meeting.keibajou_code = meeting.course_code;
  state.meeting.kaisai_kai = meeting.kai;
  state.meeting.kaisai_nichi = meeting.nichi;
  state.meeting.race_count = static_cast<int>(meeting.races.size());
  state.meeting.first_open_race = 1;
  for (const standin::PatFile& file : standin::RaceCardFiles(scenario, meeting)) {
    WriteFile(pat_dir / file.name, file.bytes);
  }
  WriteFile(pat_dir / standin::OddsFileName(meeting, race.number),
            standin::OddsBytes(race, race.odds.back().win_odds_tenths));
  state::RunTable& run = state.run;
  run[state::run_index::kBetKind] = 1;
  run[state::run_index::kBuyMethod] = 1;
  run.RaceHorse(race.number) = 2;
  run[state::run_index::kBetRace] = race.number;
  patdata::Syutuba(win32.platform().files, form, state,
                   patdata::FileDay{win32.platform().clock.Now(), std::nullopt});
  shooter.Shoot(form, "race-card-with-odds");

  // The ticket in its two layouts: one number (a win ticket), and a pair; then the
  // longest face of the tickets the program buys: a win ticket on horse 18 in race 12,
  // on the last day of the year, with a six-digit amount and total.
  standin::Ticket single{standin::TicketFileName(1),
                         scenario.year,
                         scenario.month,
                         scenario.day,
                         meeting.course_code,
                         race.number,
                         1,
                         0,
                         2,
                         1,
                         1};
  standin::Ticket pair{standin::TicketFileName(2),
                       scenario.year,
                       scenario.month,
                       scenario.day,
                       meeting.course_code,
                       11,
                       4,
                       3,
                       12,
                       25,
                       125};
  standin::Ticket longest{
      standin::TicketFileName(3), scenario.year, 12, 31, 9, 12, 1, 0, 18, 9999, 9999};
  WriteFile(pat_dir / (single.file_name + ".jra"), standin::TicketFileBytes(single));
  WriteFile(pat_dir / (pair.file_name + ".jra"), standin::TicketFileBytes(pair));
  WriteFile(pat_dir / (longest.file_name + ".jra"), standin::TicketFileBytes(longest));
  WriteFile(pat_dir / "Lg-File.jra", standin::TicketLogBytes({{single.file_name, "0000", ""}}));
  main.BakenButClick();
  shooter.Shoot(form, "ticket-single");
  WriteFile(pat_dir / "Lg-File.jra", standin::TicketLogBytes({{single.file_name, "0000", ""},
                                                              {pair.file_name, "0000", ""}}));
  main.BakenButClick();
  shooter.Shoot(form, "ticket-pair");
  WriteFile(pat_dir / "Lg-File.jra", standin::TicketLogBytes({{single.file_name, "0000", ""},
                                                              {pair.file_name, "0000", ""},
                                                              {longest.file_name, "0000", ""}}));
  main.BakenButClick();
  shooter.Shoot(form, "ticket-longest");
  main.BakenHide();

  // The result board, stepped by hand from the frame it is shown with.
  WriteFile(pat_dir / standin::ResultFileName(meeting, race.number),
            standin::ResultBytes(scenario, meeting, race));
  run[state::run_index::kResultRace] = race.number;
  run[state::run_index::kChosenHorse] = 2;
  run[state::run_index::kStakeNow] = 100;
  if (patdata::KekkaView(win32.platform().files, form, state,
                         patdata::FileDay{win32.platform().clock.Now(), std::nullopt}) ==
      patdata::kKekkaNone) {
    throw std::runtime_error("the result board did not read its file");
  }
  form.GetTimer(controls::kKekkaTimer).Disarm();
  for (int frame = 0; frame <= 60; ++frame) {
    patdata::KekkaTimerTimer(form, run);
    if (frame == 0 || frame == 20 || frame == 60) {
      shooter.Shoot(form, "result-board-frame-" + std::to_string(frame));
    }
  }
}

int Main(bool check_texts, const fs::path& output, const fs::path& pat_dir,
         const fs::path& scenario_file) {
  platform::win32::Win32FormHost host;
  platform::win32::Win32Platform win32(&host);
  host.SetApplicationTitle(app::kApplicationTitle);
  if (!check_texts) {
    ViewShooter shooter(output, host);
    Run(shooter, host, win32, pat_dir, scenario_file);
    return 0;
  }
  TextChecker checker(host);
  Run(checker, host, win32, pat_dir, scenario_file);
  std::ofstream report(output / "texts.txt", std::ios::binary);
  checker.check().WriteReport(report);
  if (!report) throw std::runtime_error("cannot write " + (output / "texts.txt").string());
  const std::vector<std::string> failures = checker.check().Failures();
  for (const std::string& failure : failures) std::printf("TOO SMALL: %s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool check_texts = argc > 1 && std::wstring_view(argv[1]) == L"--check-texts";
  if (argc != 4 + check_texts) {
    std::fprintf(stderr, "usage: view_screenshots [--check-texts] OUTPUT_DIR PAT_DIR SCENARIO\n");
    return 2;
  }
  argv += check_texts;
  try {
    return Main(check_texts, argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "view_screenshots: %s\n", error.what());
    return 1;
  }
}
