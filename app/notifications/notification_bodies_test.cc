// The notifications' JSON: each event's members, text escaped into valid JSON whatever
// it holds, and PAT's words masked while the program's own texts read as they are.

#include "app/notifications/notification_bodies.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

using Kind = state::JournalEntry::Kind;

const NotificationContext kContext{"阪神 第02回06日", false, {"12345678", "8147", ""}};

state::JournalEntry Ticket(int race, int horse, int bet_type, int stake, int step) {
  state::JournalEntry entry;
  entry.kind = Kind::kTicket, entry.time = "10:00:13", entry.race = race, entry.horse = horse;
  entry.bet_type = *state::BetTypeOfCode(bet_type), entry.stake_yen = stake;
  entry.ladder_step = state::LadderStep(step);
  return entry;
}

state::JournalEntry Result(int race, int horse, int bet_type, bool hit,
                           std::optional<std::int32_t> returned, int step_after) {
  state::JournalEntry entry;
  entry.kind = Kind::kResult, entry.time = "10:24:02", entry.race = race, entry.horse = horse;
  entry.bet_type = *state::BetTypeOfCode(bet_type), entry.hit = hit, entry.return_yen = returned;
  entry.ladder_step_after = state::LadderStep(step_after);
  return entry;
}

TEST(NotificationBodiesTest, EachEventSaysWhatHappened) {
  const struct {
    const char* name;
    std::string body;
    const char* expected;
  } cases[] = {
      {"purchase", PurchaseBody(Ticket(1, 2, 1, 100, 1), kContext),
       R"({"event":"purchase","time":"10:00:13","race":1,"horse":2,"bet_type":"win",)"
       R"("stake_yen":100,"ladder_step":1,"meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 1R 単勝 2番 100円を購入しました（1段目）"})"},
      {"hit", ResultBody(Result(1, 2, 1, true, 240, 1), kContext),
       R"({"event":"result","time":"10:24:02","race":1,"horse":2,"bet_type":"win","hit":true,)"
       R"("return_yen":240,"ladder_step_after":1,"meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 1R 単勝 2番 的中 回収240円"})"},
      {"miss", ResultBody(Result(4, 5, 1, false, 0, 2), kContext),
       R"({"event":"result","time":"10:24:02","race":4,"horse":5,"bet_type":"win","hit":false,)"
       R"("return_yen":0,"ladder_step_after":2,"meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 4R 単勝 5番 不的中"})"},
      // A place ticket's return is not in PAT's result file: null, not 0 or the win payout.
      {"place hit", ResultBody(Result(3, 7, 2, true, std::nullopt, 1), kContext),
       R"({"event":"result","time":"10:24:02","race":3,"horse":7,"bet_type":"place","hit":true,)"
       R"("return_yen":null,"ladder_step_after":1,"meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 3R 複勝 7番 的中 回収は不明（複勝の払戻金はPATで確認してください）"})"},
      {"unknown ticket",
       [] {
         state::JournalEntry entry = Ticket(1, 3, 1, 100, 1);
         entry.kind = Kind::kTicketUnknown;
         return UnknownTicketBody(entry, kContext);
       }(),
       R"({"event":"unknown_ticket","time":"10:00:13","race":1,"horse":3,"bet_type":"win",)"
       R"("stake_yen":100,"ladder_step":1,"meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 1R 単勝 3番 100円は購入されたか確かめられません（購入された)"
       R"(可能性があります）。PATの投票履歴を確認してください。確かめられるまで次の馬券は購入)"
       R"(しません"})"},
      {"passed over",
       [] {
         state::JournalEntry entry;
         entry.kind = Kind::kPassedOver, entry.time = "10:29:00", entry.race = 2;
         entry.reason = "前の馬券（阪神 1R 単勝 3番 100円）が確かめられないため";
         return PassedOverBody(entry, kContext);
       }(),
       R"({"event":"passed_over","time":"10:29:00","race":2,)"
       R"("reason":"前の馬券（阪神 1R 単勝 3番 100円）が確かめられないため",)"
       R"("meeting":"阪神 第02回06日","rehearsal":false,)"
       R"("text":"阪神 第02回06日 2Rは前の馬券（阪神 1R 単勝 3番 100円）が確かめられないため)"
       R"(見送りました"})"},
      {"stop with its record",
       StopBody("10:31:40", "ウインドウ間通信異常(エラーコードNo.0014)", false, "",
                "Velmora-stop-20260412-103140.txt", {"", true, {}}),
       R"j({"event":"stop","time":"10:31:40","message":"ウインドウ間通信異常(エラーコードNo.0014)",)j"
       R"("by_user":false,"stop_record":"Velmora-stop-20260412-103140.txt","rehearsal":true,)"
       R"j("text":"自動実行が止まりました：ウインドウ間通信異常(エラーコードNo.0014)"})j"},
      {"stop without a record",
       StopBody("10:31:40", "停止", true, "", std::nullopt, {"", false, {}}),
       R"({"event":"stop","time":"10:31:40","message":"停止","by_user":true,"rehearsal":false,)"
       R"("text":"自動実行が止まりました：停止"})"},
      {"resume", ResumeBody("10:33:00", "PATが終了したため", {"", false, {}}),
       R"({"event":"resume","time":"10:33:00","reason":"PATが終了したため","rehearsal":false,)"
       R"("text":"自動実行を再開しました：PATが終了したため"})"},
      {"day's end",
       DayEndBody("11:40:05", "本日は終了しました。",
                  JournalTotals{.invested_yen = 300,
                                .returned_yen = 240,
                                .tickets = 3,
                                .hits = 2,
                                .returns_not_known = 1},
                  {"", false, {}}),
       R"({"event":"day_end","time":"11:40:05","message":"本日は終了しました。","tickets":3,)"
       R"("hits":2,"invested_yen":300,"returned_yen":240,"profit_yen":-60,"returns_not_known":1,)"
       R"("rehearsal":false,"text":"本日は終了しました。 投資300円 回収240円 収支-60円)"
       R"(（回収の分からない的中 1件）"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.body, c.expected);
  }
}

TEST(NotificationBodiesTest, TextIsEscapedIntoValidJson) {
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\" \\ back", R"("say \"hi\" \\ back")"},
      {"line\r\nnext\ttab", R"("line\r\nnext\ttab")"},
      {std::string("nul\0bell\a\x1f", 10), R"("nul\u0000bell\u0007\u001f")"},
      {"本日は終了しました。", R"("本日は終了しました。")"},
      // Bytes that are not UTF-8: a stray Shift-JIS lead byte, a cut sequence, an overlong
      // slash, a surrogate.
      {"\x82\xa0", R"("\ufffd\ufffd")"},
      {"ab\xe3\x81", R"("ab\ufffd\ufffd")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xf0\x9f\x8f\x87", "\"\xf0\x9f\x8f\x87\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

// PAT may quote the account back: its words are masked, as whole numbers, in either
// width. The program's own texts (the time, the message, the record's name, the amounts)
// are not, even where a number equals the PIN: a mask there would point at it.
TEST(NotificationBodiesTest, PatsWordsAreMaskedAndTheProgramsOwnTextsAreNot) {
  const NotificationContext context{"阪神 第02回06日", false, {"20261213", "2026", ""}};
  const std::string body =
      StopBody("20:26:00", "掛け金 2026円 は投票画面で入力できません", false,
               "PATの表示：「加入者番号 20261213 暗証番号 ２０２６ は使えません」",
               "Velmora-stop-20261213-202600.txt", context);
  EXPECT_EQ(body,
            R"({"event":"stop","time":"20:26:00","message":"掛け金 2026円 は投票画面で入力できま)"
            R"(せん","by_user":false,"pat_words":"PATの表示：「加入者番号 <subscriber number> 暗)"
            R"(証番号 <PIN> は使えません」","stop_record":"Velmora-stop-20261213-202600.txt",)"
            R"("meeting":"阪神 第02回06日","rehearsal":false,"text":"阪神 第02回06日 自動実行が)"
            R"(止まりました：掛け金 2026円 は投票画面で入力できません PATの表示：「加入者番号 )"
            R"(<subscriber number> 暗証番号 <PIN> は使えません」"})");
}

}  // namespace
}  // namespace velmora::app
