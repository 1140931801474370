#include "sequencer/login_phase.h"

#include "patdata/course_codes.h"
#include "patdata/info_panel_view.h"
#include "resources/main_form_controls.h"
#include "state/run_table.h"

namespace velmora::sequencer {
namespace {

using platform::ClipboardContent;
using platform::kNoWindow;

constexpr std::string_view kOk = "ＯＫ";  // full-width letters
constexpr std::string_view kMainWindowClass = "TMainForm";
constexpr int kMaxErrorBoxes = 4;

}  // namespace

LoginPhase::LoginPhase(Sequencer& sequencer)
    : sequencer_(sequencer), context_(sequencer.context()), pat_(sequencer) {}

void LoginPhase::Register() {
  sequencer_.SetHandler(0, [this] { return Mtrix_InputIDPW(); });
  sequencer_.SetHandler(1, [this] { return Mtrix_Data1Get(); });
  sequencer_.SetHandler(2, [this] { return Mtrix_Data2Get(); });
  sequencer_.SetHandler(3, [this] { return Mtrix_InfoPView(); });
  sequencer_.SetHandler(4, [this] { return Mtrix_InfoPWait(); });
  sequencer_.SetHandler(5, [this] { return Mtrix_Data3Get(); });
  sequencer_.SetHandler(6, [this] { return Mtrix_MainMenu(); });
}

bool LoginPhase::NoDownload() { return context_.main[controls::kCheckNoneGetData1].checked(); }

Region LoginPhase::ChosenRegion() {
  return context_.main[controls::kCheckKaisaiBox1].checked() ? Region::kWestern : Region::kEastern;
}

int LoginPhase::Mtrix_InputIDPW() {
  context_.state.run[state::run_index::kRetryCount] = 0;
  // A PIN that an earlier try could not clear away is cleared before anything else.
  if (!pat_.ClipboardClean()) return 0;

  const WindowHandle login = pat_.Find(pat_class::kForm, pat_caption::kLogin);
  if (login == kNoWindow) return 0;
  pat_.Wait(500);
  if (!pat_.MoveOffScreen(login)) return 0;
  pat_.Wait(100);
  pat_.Foreground(login);

  const WindowHandle f1 = pat_.Child(login, pat_class::kFrame);
  const WindowHandle f3 = pat_.Child(pat_.Child(f1, pat_class::kFrame), pat_class::kFrame);
  const WindowHandle number_box = pat_.Child(f3, pat_class::kTextBox);
  const WindowHandle pin_box = pat_.NextChild(f3, number_box, pat_class::kTextBox);
  const WindowHandle ok = pat_.Child(f1, pat_class::kCommandButton, kOk);
  if (number_box == kNoWindow || pin_box == kNoWindow || ok == kNoWindow) return 0;

  // Both go as private content: they are the account's credentials.
  const state::Settings& settings = context_.state.settings;
  bool pasted = false;
  try {
    pasted = pat_.Paste(number_box, settings.pat_id, ClipboardContent::kPrivate) &&
             pat_.Paste(pin_box, settings.pat_password, ClipboardContent::kPrivate);
  } catch (...) {
    pat_.EmptyClipboard();
    throw;
  }
  const bool emptied = pat_.EmptyClipboard();
  if (!pasted || !emptied) return 0;
  if (!pat_.PostClick(ok)) return 0;

  pat_.Took(login);
  return 1;
}

int LoginPhase::Mtrix_Data1Get() {
  const bool no_download = NoDownload();
  const WindowHandle question = pat_.Take(pat_class::kForm, pat_caption::kDataQuestion, 1000);
  const WindowHandle picture = pat_.Child(question, pat_class::kPictureBox);
  const WindowHandle button =
      pat_.Child(picture, pat_class::kCommandButton, no_download ? "取得しない" : "取得する");
  if (button == kNoWindow) return 0;
  if (!pat_.SendFocus(button)) return 0;
  pat_.Wait(500);
  if (!pat_.PostClick(button)) return 0;

  pat_.Took(question);
  // Without a download PAT goes straight to its meeting guide.
  sequencer_.MtrixState = no_download ? 3 : 2;
  return 1;
}

int LoginPhase::Mtrix_Data2Get() {
  const WindowHandle communication = pat_.Take(pat_class::kForm, pat_caption::kCommunication, 1000);
  const WindowHandle ok = pat_.Child(communication, pat_class::kCommandButton, kOk);
  if (ok == kNoWindow) return 0;
  if (!pat_.SendFocus(ok)) return 0;
  pat_.Wait(500);
  if (!pat_.PostKey(ok, platform::kVkReturn, 0)) return 0;

  pat_.Took(communication);
  return 1;
}

int LoginPhase::Mtrix_InfoPView() {
  const WindowHandle guide = pat_.Find(pat_class::kForm, pat_caption::kMeetingGuide);
  if (guide != kNoWindow) {
    if (!pat_.MoveOffScreen(guide)) return 0;
    pat_.Wait(1000);
    // Our own window comes to the front for the panel. It carries the version in its
    // caption, so it is looked up by the caption it actually has.
    const WindowHandle own = pat_.FindEvenIfLast(kMainWindowClass, context_.main.caption());
    if (own != kNoWindow && !pat_.IsLast(own)) {
      pat_.Wait(2000);
      pat_.Foreground(own);
    }
    patdata::InfoPanelView(context_.platform, context_.application_title, context_.main,
                           context_.state);
    // LastPatWindow stays as it was: step 5 works on this same guide window.
    return 1;
  }

  const WindowHandle box = pat_.Find(pat_class::kAny, pat_caption::kErrorBox);
  if (box == kNoWindow) return 0;
  pat_.Answer(box);
  std::int32_t& retries = context_.state.run[state::run_index::kRetryCount];
  ++retries;
  if (retries < kMaxErrorBoxes) {
    pat_.Wait(1000);
    sequencer_.MtrixState = 1;
    sequencer_.MtrixTicks = 15;
    pat_.Took(box);
  } else {
    sequencer_.ShowMessage(kMeetingDataNotFetched);
    sequencer_.MtrixState = kStopped;
    sequencer_.MtrixTicks = 0;
  }
  return 0;
}

int LoginPhase::Mtrix_InfoPWait() {
  // The panel stays up until the last tick of the step.
  if (sequencer_.MtrixTicks > 1) return 0;
  DecideOnBalance();
  return 1;
}

void LoginPhase::DecideOnBalance() {
  context_.main[controls::kIniDataPanel].Hide();
  if (context_.state.bank_balance >= kMinimumBalance) {
    sequencer_.MtrixState = 5;
    sequencer_.MtrixTicks = 60;
  } else {
    sequencer_.ShowMessage(kBalanceTooLow);
    sequencer_.MtrixState = kStopped;
    sequencer_.MtrixTicks = 0;
  }
}

void LoginPhase::ButInfoOKClick() {
  // Outside step 4 (after a stop, or before step 3 has handed over) the button only
  // closes the panel: it must not start or steer a run.
  if (sequencer_.MtrixState != 4) {
    context_.main[controls::kIniDataPanel].Hide();
    return;
  }
  ui::Timer& timer = context_.main.GetTimer(controls::kMtrixTimer);
  // No tick may run step 4 while the balance message is up.
  timer.Disarm();
  DecideOnBalance();
  timer.Arm();
}

int LoginPhase::Mtrix_Data3Get() {
  const WindowHandle guide = pat_.Take(pat_class::kForm, pat_caption::kMeetingGuide, 1000);
  if (guide == kNoWindow) return 0;
  const WindowHandle frame = pat_.Child(guide, pat_class::kFrame, "");

  // No meeting of the region: the previous choice stands.
  if (auto chosen = ChooseMeeting(context_.state.kaisai_table, ChosenRegion())) {
    context_.state.meeting = *chosen;
  }
  const WindowHandle course = pat_.Child(frame, pat_class::kCommandButton,
                                         patdata::CourseName(context_.state.meeting.keibajou_code));
  if (course == kNoWindow) return 0;
  if (!pat_.PostKey(course, platform::kVkReturn, 0)) return 0;

  // PAT shows its main menu next, with the focus on position 4.
  sequencer_.PatMenuCursor = 4;
  pat_.Took(guide);
  return 1;
}

int LoginPhase::Mtrix_MainMenu() {
  if (const WindowHandle menu = pat_.Find(pat_class::kForm, pat_caption::kMainMenu)) {
    pat_.MoveOffScreen(menu);
  }
  if (const WindowHandle vote = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    pat_.MoveOffScreen(vote);
  }
  if (const WindowHandle info = pat_.Find(pat_class::kForm, pat_caption::kInformation)) {
    if (!pat_.MoveOffScreen(info)) return 0;
    pat_.Wait(1000);
    pat_.Foreground(info);
    sequencer_.MtrixState = 10;
    return 1;
  }

  const WindowHandle menu = pat_.Take(pat_class::kForm, pat_caption::kMainMenu, 1000);
  const WindowHandle picture = pat_.Child(menu, pat_class::kPictureBox, "");
  if (picture == kNoWindow) return 0;
  pat_.Wait(1000);
  // Menu position 1 opens the information window.
  sequencer_.MainMenuSelect(picture, 1);
  sequencer_.MtrixState = 10;
  pat_.Took(menu);
  return 1;
}

}  // namespace velmora::sequencer
