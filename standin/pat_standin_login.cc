// The stand-in's log-in, its first question, the meeting guide and the main menu.
#include "standin/pat_standin.h"

namespace velmora::standin {

void PatStandIn::OpenLogin() {
  Screen& screen = NewScreen(ScreenRole::kLogin, kFormClass, kLoginCaption, LoginBox());
  login_ids_ = BuildLogin(screen);
  screen.node(login_ids_.ok).on_press = [this] { OnLogin(); };
  screen.node(login_ids_.quit).on_press = [this] { Quit(); };
  login_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnLogin() {
  Screen* login = Live(login_);
  if (!login || login_pending_) return;
  const std::string number = login->node(login_ids_.number).text;
  const std::string pin = login->node(login_ids_.pin).text;
  bool right = number == scenario_.account.subscriber && pin == scenario_.account.pin;
  // A refusal the scenario asks for comes whatever was typed.
  const std::optional<std::string> refusal = faults_->TakeLoginRefusal();
  if (right && !refusal && !faults_->TakeLoginError()) {
    CloseScreen(login_);
    login_ = 0;
    OpenQuestion();
    return;
  }
  // The host answers after a while; meanwhile the button does nothing.
  login_pending_ = true;
  std::string text = refusal ? *refusal
                     : right ? "ホストとの接続に失敗しました。もう一度ログインしてください。"
                             : std::string(kWrongAccountText);
  ShowBox(true, text, nullptr, false);
  std::weak_ptr<bool> alive = alive_;
  host_.After(WindowDelayMs(), [this, alive] {
    if (!alive.lock()) return;
    login_pending_ = false;
    if (Screen* screen = Live(login_)) {
      // A refused log-in starts again from empty boxes.
      screen->node(login_ids_.number).text.clear();
      screen->node(login_ids_.pin).text.clear();
      Changed(*screen);
    }
  });
}

void PatStandIn::OpenQuestion() {
  Screen& screen = NewScreen(ScreenRole::kQuestion, kFormClass, kQuestionCaption, QuestionBox());
  QuestionScreen ids = BuildQuestion(screen);
  ScreenId id = screen.id();
  question_ = id;
  screen.node(ids.fetch).on_press = [this, id] {
    CloseScreen(id);
    question_ = 0;
    Communication communication;
    communication.purpose = Purpose::kMeeting;
    communication.phase = "meeting";
    OpenCommunication(std::move(communication));
  };
  screen.node(ids.no_fetch).on_press = [this, id] {
    CloseScreen(id);
    question_ = 0;
    OpenGuide();
  };
  ShowLater(screen);
}

// --- meeting guide and main menu

void PatStandIn::OpenGuide() {
  if (Live(guide_)) return;
  std::vector<std::string> names = CourseNames();
  Screen& screen = NewScreen(ScreenRole::kGuide, kFormClass, kGuideCaption,
                             GuideBox(static_cast<int>(names.size())));
  GuideScreen ids = BuildGuide(screen, names);
  for (std::size_t i = 0; i < ids.courses.size(); ++i) {
    screen.node(ids.courses[i]).on_press = [this, i] { OnCourseChosen(static_cast<int>(i)); };
  }
  guide_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnCourseChosen(int meeting_index) {
  chosen_meeting_ = meeting_index;
  CloseScreen(guide_);
  guide_ = 0;
  // The main menu comes (back) with its focus on the meeting guide's position.
  if (Screen* menu = Live(menu_)) {
    menu->node(menu_ids_.menu).menu.Set(kMenuGuide);
    Changed(*menu);
    return;
  }
  OpenMainMenu(kMenuGuide);
}

void PatStandIn::OpenMainMenu(int focus) {
  Screen& screen = NewScreen(ScreenRole::kMainMenu, kFormClass, kMainMenuCaption, MainMenuBox());
  menu_ids_ = BuildMainMenu(screen);
  Node& menu = screen.node(menu_ids_.menu);
  menu.menu.Set(focus);
  menu.on_open = [this](int position) { OnMenu(position); };
  menu_ = screen.id();
  ShowLater(screen);
}

void PatStandIn::OnMenu(int position) {
  Screen* menu = Live(menu_);
  bool opened = true;
  switch (position) {
    case kMenuVote:
      OpenVote();
      break;
    case kMenuInformation:
      OpenInformation();
      break;
    case kMenuGuide:
      OpenGuide();
      break;
    case kMenuQuit:
      Quit();
      return;
    default:
      opened = false;  // items the stand-in does not have
      break;
  }
  // Opening an item gives the focus back to the first position.
  if (opened && menu) menu->node(menu_ids_.menu).menu.Set(0);
}

}  // namespace velmora::standin
