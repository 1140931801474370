#pragma once
// The PAT stand-in's day: its windows and what they do, from the log-in to the vote
// result, the communications that bring PAT's files, the tickets it checks and settles,
// and the scenario's faults. Written once, hosted by SimWorld (standin/sim) and by
// Pat98.exe (standin/win32) through StandInHost.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/fault_book.h"
#include "standin/ledger.h"
#include "standin/pat_directory.h"
#include "standin/pat_file_writer.h"
#include "standin/pat_files.h"
#include "standin/pat_screens.h"
#include "standin/scenario.h"
#include "standin/screen.h"
#include "standin/standin_host.h"
#include "standin/ticket_check.h"
#include "standin/ticket_log_book.h"

namespace velmora::standin {

// A ticket the stand-in has accepted, with what became of it.
struct SoldTicket {
  Ticket ticket;
  int meeting_index = 0;
  int amount_yen = 0;
  bool settled = false;
  int payout_yen = 0;
};

class PatStandIn {
 public:
  // `scenario` as loaded (relative times are resolved against the clock at Start); windows
  // and timers from `host`, files, clock and clipboard from `services`. `faults`, when
  // given, is the day's fault book shared by every start of the stand-in on one machine,
  // so that a fault acts its count of times in the day however often PAT is started again;
  // without, the stand-in keeps its own from the scenario's faults.
  PatStandIn(Scenario scenario, StandInHost& host, StandInServices services,
             std::shared_ptr<FaultBook> faults = nullptr);
  ~PatStandIn();
  PatStandIn(const PatStandIn&) = delete;
  PatStandIn& operator=(const PatStandIn&) = delete;

  // Writes patwin.def and opens the log-in window (after the window delay).
  void Start();
  // A window message for `node` of screen `screen`, sent or posted. Answers 0.
  std::intptr_t OnMessage(ScreenId screen, int node, unsigned message, std::uintptr_t wparam,
                          std::intptr_t lparam);
  // A person's mouse click at (x, y) in node `node`'s client area (Pat98.exe).
  void OnClick(ScreenId screen, int node, int x, int y);
  // A person closed the window with its close box: the log-in window and the main menu
  // end the stand-in, a message box counts as its "OK", a running communication stays.
  void OnUserClose(ScreenId screen);
  // Closes every window and tells the host to quit.
  void Quit();

  // --- for tests and the hosts
  const Scenario& scenario() const { return scenario_; }
  int balance_yen() const { return balance_yen_; }
  const std::vector<SoldTicket>& sold() const { return sold_; }
  const TicketLogBook& ticket_log() const { return log_; }
  // The scenario's faults and those added since, with how often each has acted.
  const FaultBook& faults() const { return *faults_; }
  bool quit() const { return quit_; }
  // Why the ledger could not be written or read, empty when all went well.
  const std::string& ledger_error() const { return ledger_error_; }
  // The screens now shown, in the order they were opened.
  std::vector<const Screen*> screens() const;
  const Screen* FindScreen(ScreenId id) const;

 private:
  enum class Purpose { kMeeting, kInformation, kVote };
  struct Communication {
    Purpose purpose = Purpose::kMeeting;
    std::string phase;
    ScreenId screen = 0;
    CommunicationScreen ids;
    bool running = false;
    bool time_up = false;
    int boxes_to_show = 0;
    bool box_open = false;
    // What it fetches or sends, fixed when it was ordered.
    int meeting_index = 0;
    GridState marks;
    KeyedTicket ticket;
  };

  int NowSeconds();
  int WindowDelayMs() const;
  Screen& NewScreen(ScreenRole role, std::string_view class_name, std::string_view caption,
                    Box box);
  // Shows a screen built now after the window delay.
  void ShowLater(Screen& screen);
  void CloseScreen(ScreenId id);
  Screen* Live(ScreenId id);
  void Changed(Screen& screen);
  std::vector<std::string> CourseNames() const;

  void OpenLogin();
  void OnLogin();
  void OpenQuestion();
  void OpenGuide();
  void OnCourseChosen(int meeting_index);
  void OpenMainMenu(int focus);
  void OnMenu(int position);
  void OpenInformation();
  void OnInformationCommunicate();
  void OpenVote();
  void FillRaceList(Screen& vote);
  void OnVote();
  void OpenAmount(const KeyedTicket& ticket);
  void OnAmountConfirmed();
  void OpenVoteResult(const Ticket& ticket, int amount_yen);
  // A message box; `on_ok` runs when its "OK" is pressed.
  void ShowBox(bool error, std::string_view text, std::function<void()> on_ok, bool at_once);

  void OpenCommunication(Communication communication);
  void OnCommunicationOk();
  void OnCommunicationCancel();
  void ShowNextExtraBox(bool at_once);
  void FinishCommunicationIfDone();
  void FinishMeeting(const Communication& communication);
  void FinishInformation(const Communication& communication);
  void FinishVote(const Communication& communication);

  void WriteTicketLog(int race);
  void RecordLedger(LedgerKind kind, const Ticket& ticket, int amount_yen,
                    const std::string& status, bool by_hand = false);
  // A ticket bought by hand (a hand-ticket fault) as the vote `keyed` is settled: on the
  // fault's race, with the vote's horse and bet type and one unit more, when PAT would
  // accept it.
  void SellByHand(const KeyedTicket& keyed);
  // Takes up the balance and the open tickets of an earlier run of the same day.
  void RestoreFromLedger();
  // Places the scenario's log of an earlier day when PAT's directory holds no log.
  void PlaceStartingTicketLog();
  // Places last year's files of the day's names where the day has none yet.
  void PlaceStaleFiles();
  // Takes up the entries of a ticket log PAT's directory already holds.
  void TakeUpTicketLog();
  // The next ticket's file name: after every serial seen, and none the log holds.
  std::string NextTicketName();
  void ScheduleSettlement();
  void Settle();

  Scenario scenario_;
  StandInHost& host_;
  platform::Clock& clock_;
  platform::Clipboard& clipboard_;
  PatDirectory directory_;
  std::shared_ptr<FaultBook> faults_;
  PatFileWriter files_;
  int balance_yen_ = 0;
  bool quit_ = false;
  // Destroyed with the stand-in; delayed work checks it before touching anything.
  std::shared_ptr<bool> alive_;

  ScreenId next_screen_ = 1;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  std::vector<ScreenId> shown_order_;

  // The open windows by role (0: none).
  ScreenId login_ = 0, question_ = 0, guide_ = 0, menu_ = 0, information_ = 0, vote_ = 0,
           amount_ = 0, vote_result_ = 0;
  bool login_pending_ = false;
  LoginScreen login_ids_;
  InformationScreen information_ids_;
  VoteScreen vote_ids_;
  AmountScreen amount_ids_;
  MainMenuScreen menu_ids_;
  int chosen_meeting_ = 0;

  // Keypad registers of the vote and amount windows.
  DigitRegister units_keys_{3};
  int units_confirmed_ = 0;
  DigitRegister amount_keys_{5};
  int amount_confirmed_ = 0;
  KeyedTicket pending_ticket_;

  std::optional<Communication> communication_;

  // The race cards made so far, by meeting index and race number.
  std::map<std::pair<int, int>, Bytes> race_cards_;

  TicketLogBook log_;
  std::vector<SoldTicket> sold_;
  // The highest ticket serial used or seen so far.
  int ticket_serial_ = 0;
  bool settlement_scheduled_ = false;
  std::string ledger_error_;
};

}  // namespace velmora::standin
