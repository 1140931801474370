#include "sequencer/login_phase.h"

#include "patdata/info_panel_view.h"
#include "resources/main_form_controls.h"
#include "sequencer/pat_words.h"
#include "state/run_table.h"
#include "state/secret_mask.h"

namespace velmora::sequencer {
namespace {

using platform::ClipboardContent;
using platform::kNoWindow;

constexpr std::string_view kMainWindowClass = "TMainForm";
constexpr int kMaxErrorBoxes = 4;  // the fourth error box of the meeting data ends the run

}  // namespace

LoginPhase::LoginPhase(Sequencer& sequencer)
    : sequencer_(sequencer), context_(sequencer.context()), pat_(sequencer), windows_(pat_) {}

std::vector<Step> LoginPhase::Steps() {
  return {
      {step::kInputIDPW,
       "Mtrix_InputIDPW",
       [this] { return Mtrix_InputIDPW(); },
       Exit{step::kData1Get, 15},
       {}},
      // Without a download PAT goes straight to its meeting guide; PAT's error box in
      // place of its question is the log-in's answer, which step 0 reads.
      {step::kData1Get,
       "Mtrix_Data1Get",
       [this] { return Mtrix_Data1Get(); },
       std::nullopt,
       {{step::kData2Get, 15}, {step::kInfoPView, 15}, {step::kInputIDPW, 15}}},
      {step::kData2Get,
       "Mtrix_Data2Get",
       [this] { return Mtrix_Data2Get(); },
       Exit{step::kInfoPView, 120},
       {}},
      // Back to PAT's question after its error box.
      {step::kInfoPView,
       "Mtrix_InfoPView",
       [this] { return Mtrix_InfoPView(); },
       Exit{step::kInfoPWait, 120},
       {{step::kData1Get, 15}}},
      {step::kInfoPWait,
       "Mtrix_InfoPWait",
       [this] { return Mtrix_InfoPWait(); },
       Exit{step::kData3Get, 60},
       {}},
      {step::kData3Get,
       "Mtrix_Data3Get",
       [this] { return Mtrix_Data3Get(); },
       Exit{step::kMainMenu, 15},
       {}},
      {step::kMainMenu,
       "Mtrix_MainMenu",
       [this] { return Mtrix_MainMenu(); },
       std::nullopt,
       {{step::kPadocGet, 15}}},
  };
}

bool LoginPhase::NoDownload() { return context_.main[controls::kCheckNoneGetData1].checked(); }

Region LoginPhase::ChosenRegion() {
  return context_.main[controls::kCheckKaisaiBox1].checked() ? Region::kWestern : Region::kEastern;
}

StepResult LoginPhase::Mtrix_InputIDPW() {
  context_.state.run[state::run_index::kRetryCount] = 0;
  // A PIN that an earlier try could not clear away is cleared before anything else.
  if (!pat_.ClipboardClean()) return StepResult::NotYet();
  if (const std::optional<StepResult> refused = AnswerRefusal()) return *refused;

  // The PIN goes to PAT once a run: after this run's log-in, a log-in window is only
  // waited at until PAT's answer comes or the step's ticks run out.
  if (typed_.typing == Typing::kSubmitted && typed_.run == sequencer_.run_number()) {
    return StepResult::NotYet();
  }
  const WindowHandle login = pat_.Find(pat_class::kForm, pat_caption::kLogin);
  if (login == kNoWindow) return StepResult::NotYet();
  const bool typed_here = typed_.window == login;
  const bool resume =
      typed_here && typed_.typing == Typing::kTyped && typed_.run == sequencer_.run_number();
  // Our text is in its boxes and would be added to: PAT would get a wrong number.
  if (typed_here && !resume && typed_.typing != Typing::kSubmitted) {
    return StepResult::EndRun(state::Stop(state::StopId::kLoginInterrupted));
  }
  pat_.Wait(500);
  if (!pat_.MoveOffScreen(login)) return StepResult::NotYet();
  pat_.Wait(100);
  pat_.Foreground(login);

  const LoginControls controls = windows_.Controls(login);
  if (!controls.Complete()) return StepResult::NotYet();

  if (!resume) {
    const StepResult typed = TypeIn(login, controls.number_box, controls.pin_box);
    if (typed != StepResult::Done()) return typed;
  }
  // No log-in while the PIN is still out on the clipboard: the next tick empties it
  // first and then only presses the button.
  if (!pat_.ClipboardClean()) return StepResult::NotYet();
  if (!pat_.PostClick(controls.ok)) return StepResult::NotYet();

  typed_.typing = Typing::kSubmitted;
  pat_.Took(login);
  return StepResult::Done();
}

StepResult LoginPhase::TypeIn(WindowHandle login, WindowHandle number_box, WindowHandle pin_box) {
  using Paste = PatWindow::PasteResult;
  typed_ = TypedWindow{login, Typing::kPartly, sequencer_.run_number()};
  // Both go as private content: they are the account's credentials.
  const state::Settings& settings = context_.state.settings;
  Paste number = Paste::kClipboardBusy, pin = Paste::kClipboardBusy;
  try {
    number = pat_.Paste(number_box, settings.pat_id, ClipboardContent::kPrivate,
                        state::kMaskedSubscriberNumber);
    if (number == Paste::kPasted) {
      pin =
          pat_.Paste(pin_box, settings.pat_password, ClipboardContent::kPrivate, state::kMaskedPin);
    }
  } catch (...) {
    pat_.EmptyClipboard();
    throw;
  }
  if (number == Paste::kPasted && pin == Paste::kPasted) {
    typed_.typing = Typing::kTyped;
    return StepResult::Done();
  }
  pat_.EmptyClipboard();
  // Nothing reached PAT: the next tick tries again from empty boxes.
  if (number == Paste::kClipboardBusy) {
    typed_ = TypedWindow{};
    return StepResult::NotYet();
  }
  return StepResult::EndRun(state::Stop(state::StopId::kLoginInterrupted));
}

std::optional<StepResult> LoginPhase::AnswerRefusal() {
  // Only PAT's answer to this run's log-in: a box from before is not ours to read.
  if (typed_.typing != Typing::kSubmitted || typed_.run != sequencer_.run_number()) {
    return std::nullopt;
  }
  const WindowHandle box = pat_.Find(pat_class::kAny, pat_caption::kErrorBox);
  if (box == kNoWindow) return std::nullopt;
  if (!pat_.Answer(box)) return StepResult::NotYet();
  // Whatever PAT says: a refusal worded otherwise may still be a wrong PIN.
  return StepResult::EndRun(
      state::Stop(state::StopId::kLoginRefused, {}, PatWordsNote(pat_.last_box_words())));
}

StepResult LoginPhase::Mtrix_Data1Get() {
  // A notice is answered; PAT's question follows it.
  if (const WindowHandle notice = pat_.Find(pat_class::kAny, pat_caption::kMessageBox)) {
    pat_.Answer(notice);
    return StepResult::NotYet();
  }
  // PAT's error box in place of its question answers the log-in: the log-in step reads it.
  if (pat_.Find(pat_class::kAny, pat_caption::kErrorBox) != kNoWindow) {
    return StepResult::GoTo(step::kInputIDPW);
  }
  const bool no_download = NoDownload();
  const WindowHandle question = pat_.Take(pat_class::kForm, pat_caption::kDataQuestion, 1000);
  const WindowHandle button = windows_.QuestionButton(question, !no_download);
  if (button == kNoWindow) return StepResult::NotYet();
  if (!windows_.PressQuestionButton(button)) return StepResult::NotYet();

  pat_.Took(question);
  return StepResult::GoTo(no_download ? step::kInfoPView : step::kData2Get);
}

StepResult LoginPhase::Mtrix_Data2Get() {
  const WindowHandle communication = pat_.Take(pat_class::kForm, pat_caption::kCommunication, 1000);
  const WindowHandle ok = windows_.CommunicationOk(communication);
  if (ok == kNoWindow) return StepResult::NotYet();
  if (!windows_.ConfirmCommunication(ok)) return StepResult::NotYet();

  pat_.Took(communication);
  return StepResult::Done();
}

StepResult LoginPhase::Mtrix_InfoPView() {
  const WindowHandle guide = pat_.Find(pat_class::kForm, pat_caption::kMeetingGuide);
  if (guide != kNoWindow) {
    if (!pat_.MoveOffScreen(guide)) return StepResult::NotYet();
    // Without the meeting files the course is unknown: they are read again on the next
    // ticks, and the run ends on the step's last one rather than guess.
    if (!patdata::MeetingFilesReadable(context_.platform.files, context_.state.settings.pat_dir,
                                       context_.platform.clock.Now())) {
      if (sequencer_.MtrixTicks() > 1) return StepResult::NotYet();
      return StepResult::EndRun(state::Stop(state::StopId::kMeetingFilesUnreadable));
    }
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
    return StepResult::Done();
  }

  // PAT's notices during the meeting data's communication hold it up until answered.
  if (const WindowHandle notice = pat_.Find(pat_class::kAny, pat_caption::kMessageBox)) {
    pat_.Answer(notice);
    return StepResult::NotYet();
  }
  const WindowHandle box = pat_.Find(pat_class::kAny, pat_caption::kErrorBox);
  if (box == kNoWindow) return StepResult::NotYet();
  pat_.Answer(box);
  std::int32_t& retries = context_.state.run[state::run_index::kRetryCount];
  ++retries;
  if (retries >= kMaxErrorBoxes) {
    return StepResult::EndRun(state::Stop(state::StopId::kMeetingDataNotFetched, {},
                                          PatWordsNote(pat_.last_box_words())));
  }
  pat_.Wait(1000);
  pat_.Took(box);
  // Step 1 waits for PAT's question window again.
  return StepResult::GoTo(step::kData1Get);
}

StepResult LoginPhase::Mtrix_InfoPWait() {
  // The panel stays up until the last tick of the step (the ticks are already counted
  // down for this tick). A run the program started again has nobody to read it, and the
  // race it was at may have only minutes left: it goes on at once.
  const bool resumed = context_.state.journal.resumed();
  if (!resumed && sequencer_.MtrixTicks() > 1) return StepResult::NotYet();
  return DecideOnBalance();
}

StepResult LoginPhase::DecideOnBalance() {
  context_.main[controls::kIniDataPanel].Hide();
  if (context_.state.bank_balance >= kMinimumBalance) return StepResult::Done();
  return StepResult::EndRun(state::Stop(state::StopId::kBalanceTooLow));
}

void LoginPhase::ButInfoOKClick() {
  // Outside step 4 (after a stop, or before step 3 has handed over) the button only
  // closes the panel: it must not start or steer a run.
  if (sequencer_.MtrixState() != step::kInfoPWait) {
    context_.main[controls::kIniDataPanel].Hide();
    return;
  }
  ui::Timer& timer = context_.main.GetTimer(controls::kMtrixTimer);
  // No tick may run step 4 while the balance message is up.
  timer.Disarm();
  sequencer_.Decide(DecideOnBalance());
  timer.Arm();
}

StepResult LoginPhase::Mtrix_Data3Get() {
  const WindowHandle guide = pat_.Take(pat_class::kForm, pat_caption::kMeetingGuide, 1000);
  if (guide == kNoWindow) return StepResult::NotYet();

  // No meeting of the region: the previous choice stands.
  if (auto chosen = ChooseMeeting(context_.state.kaisai_table, ChosenRegion())) {
    context_.state.meeting = *chosen;
  }
  const WindowHandle course = windows_.CourseButton(guide, context_.state.meeting.keibajou_code);
  if (course == kNoWindow) return StepResult::NotYet();
  if (!pat_.PostKey(course, platform::kVkReturn, 0)) return StepResult::NotYet();

  // PAT shows its main menu next, with the focus on position 4.
  sequencer_.PatMenuCursor = 4;
  pat_.Took(guide);
  return StepResult::Done();
}

StepResult LoginPhase::Mtrix_MainMenu() {
  if (const WindowHandle menu = pat_.Find(pat_class::kForm, pat_caption::kMainMenu)) {
    pat_.MoveOffScreen(menu);
  }
  if (const WindowHandle vote = pat_.Find(pat_class::kForm, pat_caption::kVote)) {
    pat_.MoveOffScreen(vote);
  }
  if (const WindowHandle info = pat_.Find(pat_class::kForm, pat_caption::kInformation)) {
    if (!pat_.MoveOffScreen(info)) return StepResult::NotYet();
    pat_.Wait(1000);
    pat_.Foreground(info);
    return StepResult::GoTo(step::kPadocGet);
  }

  // Menu position 1 opens the information window.
  const WindowHandle menu = pat_.SelectInMainMenu(1);
  if (menu == kNoWindow) return StepResult::NotYet();
  pat_.Took(menu);
  return StepResult::GoTo(step::kPadocGet);
}

}  // namespace velmora::sequencer
