#include "app/settings/pre_day_check.h"

#include <algorithm>

#include "sequencer/clock_text.h"
#include "state/stop.h"
#include "state/ticket.h"

namespace velmora::app {
namespace {

constexpr std::string_view kUnsetSubscriber = "00000000";
constexpr std::string_view kLoginCaption = "JRA PAT  for  Win 98/95";

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

CheckLine Good(std::string text) { return {CheckMark::kGood, std::move(text)}; }
CheckLine Warning(std::string text) { return {CheckMark::kWarning, std::move(text)}; }
CheckLine Wrong(std::string text) { return {CheckMark::kWrong, std::move(text)}; }

CheckLine PatProgram(const PreDayFacts& facts) {
  switch (facts.pat_program_is) {
    case StandInProof::kMissing:
      return Wrong(facts.pat_program +
                   " がありません。PATの入っているフォルダーを「オプション」－「Pat98 for Win "
                   "起動ﾃﾞｨﾚｸﾄﾘ」で選ぶか、Velmora.set の Pat98_Dir を直してください。");
    case StandInProof::kOurs:
      if (facts.rehearsal) return Good(facts.pat_program + " は練習用プログラムです。");
      return Wrong(facts.pat_program +
                   " は Velmora の練習用プログラム（VelmoraStandIn.exe の写し）です。本物の PAT "
                   "ではないため、馬券は買えません。PAT の入っているフォルダーを選んでください。");
    case StandInProof::kNotOurs:
      if (facts.rehearsal) {
        return Wrong(facts.pat_program +
                     " は練習用プログラムではありません。リハーサルでは起動しません。");
      }
      return Good(facts.pat_program + " があります（練習用プログラムではありません）。");
  }
  return Wrong(facts.pat_program);
}

CheckLine Subscriber(const PreDayFacts& facts) {
  if (facts.subscriber.empty() || facts.subscriber == kUnsetSubscriber) {
    return Wrong(
        "加入者番号が設定されていません。「オプション」－「Pat98 for Win "
        "初期設定」で入れてください。");
  }
  if (facts.subscriber.size() != 8 || !AllDigits(facts.subscriber)) {
    return Warning("加入者番号が8桁の数字ではありません（" +
                   std::to_string(facts.subscriber.size()) +
                   "文字）。「Pat98 for Win 初期設定」で確かめてください。");
  }
  if (facts.patwin_number && *facts.patwin_number != facts.subscriber) {
    return Warning(
        "加入者番号が patwin.def の番号と違います。「Pat98 for Win 初期設定」で確かめてください。");
  }
  return Good("加入者番号が設定されています" +
              std::string(facts.patwin_number ? "（patwin.def の番号と同じです）。" : "。"));
}

CheckLine Patwin(const PreDayFacts& facts) {
  if (!facts.patwin_exists) {
    return Warning(
        "PAT のフォルダーに patwin.def がありません。PAT を一度起動してログインすると作られます。"
        "加入者番号は設定のものを使います。");
  }
  if (!facts.patwin_number) {
    return Warning("patwin.def から加入者番号を読めません。加入者番号は設定のものを使います。");
  }
  return Good("patwin.def を読めます。");
}

CheckLine Pin(const PreDayFacts& facts) {
  if (facts.pin.empty()) {
    return Wrong(
        "暗証番号が入っていません。「オプション」－「Pat98 for Win 初期設定」で入れてください。");
  }
  if (facts.pin.size() != 4 || !AllDigits(facts.pin)) {
    return Warning(
        "暗証番号が4桁の数字ではありません。「Pat98 for Win 初期設定」で確かめてください。");
  }
  return Good("暗証番号が入っています。");
}

CheckLine Stakes(const PreDayFacts& facts) {
  for (std::size_t i = 0; i < facts.stakes.size(); ++i) {
    const std::int32_t stake = facts.stakes[i];
    // The stake rule's one message: the stop a run would meet at that step.
    if (stake != 0 && !state::StakeKeyable(stake)) {
      return Wrong(std::to_string(i + 1) + "段目の" +
                   state::Stop(state::StopId::kStakeRefused, {std::to_string(stake)}).Text());
    }
  }
  if (facts.stakes[0] == 0) {
    return Warning(
        "1段目の掛け金が0円のため、何も買いません。「単複勝 買い目登録」で確かめてください。");
  }
  return Good("追い上げの" + std::to_string(state::kLadderSteps) +
              "段の掛け金は投票画面で入力できます。");
}

CheckLine Bets(const PreDayFacts& facts) {
  if (facts.buy_method == 2) {
    if (facts.popularity_rank < 0 || facts.popularity_rank > 17) {
      return Wrong(
          "人気追い上げ型の人気順位が選ばれていません。「単複勝 買い目登録」で選んでください。");
    }
    return Good("人気追い上げ型：" + std::to_string(facts.popularity_rank + 1) +
                "番人気を買います。");
  }
  const auto races = std::count_if(facts.horses.begin(), facts.horses.end(),
                                   [](std::int32_t horse) { return horse > 0; });
  if (races == 0) {
    return Wrong(
        "指定追い上げ型ですが、買う馬番が一つも登録されていません。「単複勝 "
        "買い目登録」で登録してください。");
  }
  return Good("指定追い上げ型：" + std::to_string(races) + "レースに馬番が登録されています。");
}

CheckLine Clock(const PreDayFacts& facts) {
  const std::optional<sequencer::HourMinute> now = sequencer::ReadClockText(facts.clock_text);
  if (!now) {
    return Wrong("時計の表示「" + facts.clock_text +
                 "」から時刻を読めません。Windows の時刻の形式を「時:分:秒」にしてください。");
  }
  if (!sequencer::MorningGateOpen(*now)) {
    return Good("時計 " + facts.clock_text + "：9時35分になるとログインします。");
  }
  return Good("時計 " + facts.clock_text + "：「AUTO実行」ですぐにログインします。");
}

CheckLine Trial(const PreDayFacts& facts) {
  if (facts.trial_passed) {
    return Good("いまの PAT で「PAT試走（購入しない）」が違いなく終わっています。");
  }
  return Warning(
      "いまの PAT（Pat98.Exe が最後に変わってから）で「PAT試走（購入しない）」がまだ違いなく終わ"
      "っていません。初めての日の前と PAT を更新した後は、「メニュー」－「PAT試走（購入しない）」"
      "で、PAT の画面とファイルが Velmora の思うとおりかを確かめてください（馬券は買いません）。");
}

CheckLine PatRunning(const PreDayFacts& facts) {
  if (facts.pat_windows.empty()) return Good("PAT は起動していません。");
  const bool at_login = std::all_of(facts.pat_windows.begin(), facts.pat_windows.end(),
                                    [](const std::string& c) { return c == kLoginCaption; });
  if (at_login) return Good("PAT はログイン画面で待っています。");
  std::string open;
  for (const std::string& caption : facts.pat_windows) open += "「" + caption + "」";
  return Warning("PAT がすでに起動しています（" + open +
                 "）。ログインの先まで進んだ PAT には「AUTO実行」がログインできません。PAT を終了し"
                 "てから始めてください。");
}

// What the control speed does: the steps' pace, hence how long PAT's windows are awaited;
// the waits for the clock last the same at every speed.
CheckLine Speed(const PreDayFacts& facts) {
  struct Pace {
    int interval_ms;
    const char* speed;
    const char* seconds;
    const char* window_wait;
  };
  static constexpr Pace kPaces[] = {{20, "1", "0.02", "0.3"},
                                    {100, "2", "0.1", "1.5"},
                                    {500, "3", "0.5", "7.5"},
                                    {1000, "4", "1", "15"},
                                    {3000, "5", "3", "45"}};
  const Pace* pace = &kPaces[2];
  for (const Pace& known : kPaces) {
    if (known.interval_ms == facts.interval_ms) pace = &known;
  }
  return Good(std::string("制御速度 ") + pace->speed + "：手順を " + pace->seconds +
              " 秒ごとに進め、PAT の画面を 15 回（" + pace->window_wait +
              " 秒）まで待ちます。時刻を待つ手順（オッズと結果の時刻待ち）は、どの速さでも 1 時間"
              "まで待ちます。PAT の画面が間に合わずに止まるときは、数字を大きくしてください。");
}

}  // namespace

std::vector<CheckLine> PreDayCheck(const PreDayFacts& facts) {
  std::vector<CheckLine> lines;
  if (!facts.pat_dir_exists) {
    lines.push_back(
        Wrong("PAT のフォルダー " + facts.pat_dir +
              " がありません。「オプション」－「Pat98 for Win 起動ﾃﾞｨﾚｸﾄﾘ」で選ぶか、"
              "Velmora.set の Pat98_Dir を直してください（説明書の「インストール」）。"));
  } else {
    lines.push_back(Good("PAT のフォルダー " + facts.pat_dir + " があります。"));
    lines.push_back(PatProgram(facts));
    if (facts.pat_program_is != StandInProof::kMissing) lines.push_back(Trial(facts));
    lines.push_back(Patwin(facts));
  }
  lines.push_back(Subscriber(facts));
  lines.push_back(Pin(facts));
  lines.push_back(Stakes(facts));
  lines.push_back(Bets(facts));
  lines.push_back(Clock(facts));
  lines.push_back(PatRunning(facts));
  lines.push_back(Speed(facts));
  return lines;
}

std::string PreDayCheckText(const std::vector<CheckLine>& lines) {
  std::string text = "PAT接続チェック（PAT にはログインしていません）\n";
  for (const CheckLine& line : lines) {
    switch (line.mark) {
      case CheckMark::kGood:
        text += "\n○ ";
        break;
      case CheckMark::kWarning:
        text += "\n△ ";
        break;
      case CheckMark::kWrong:
        text += "\n× ";
        break;
    }
    text += line.text;
  }
  return text;
}

}  // namespace velmora::app
