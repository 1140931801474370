#include "app/notifications/notification_bodies.h"

#include <cstdint>

#include "state/money.h"
#include "state/secret_mask.h"
#include "state/ticket.h"

namespace velmora::app {
namespace {

// The length of the valid UTF-8 sequence at `text[at]`; 0 when there is none.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length;
  std::uint32_t code;
  std::uint32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// One JSON object, its members in the order added.
class JsonObject {
 public:
  JsonObject& Text(std::string_view key, std::string_view value) {
    return Member(key, JsonString(value));
  }
  JsonObject& Number(std::string_view key, std::int64_t value) {
    return Member(key, std::to_string(value));
  }
  JsonObject& Bool(std::string_view key, bool value) {
    return Member(key, value ? "true" : "false");
  }
  JsonObject& Null(std::string_view key) { return Member(key, "null"); }
  std::string Close() { return json_ + "}"; }

 private:
  JsonObject& Member(std::string_view key, std::string_view value) {
    json_ += json_.size() > 1 ? "," : "";
    json_ += JsonString(key);
    json_ += ':';
    json_ += value;
    return *this;
  }
  std::string json_ = "{";
};

// The event and its time first; the members every body ends with last.
JsonObject Begin(std::string_view event, std::string_view time) {
  JsonObject object;
  object.Text("event", event).Text("time", time);
  return object;
}
std::string End(JsonObject& object, std::string_view text, const NotificationContext& context) {
  if (!context.meeting.empty()) object.Text("meeting", context.meeting);
  object.Bool("rehearsal", context.rehearsal);
  const std::string prefix = context.meeting.empty() ? "" : context.meeting + " ";
  object.Text("text", prefix + std::string(text));
  return object.Close();
}

}  // namespace

std::string JsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, at);
    if (length == 0) {
      json += "\\ufffd";
      ++at;
      continue;
    }
    if (length > 1) {
      json.append(text.substr(at, length));
      at += length;
      continue;
    }
    const char c = text[at++];
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\f':
        json += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          json += "\\u00";
          json += kHex[(c >> 4) & 0x0F];
          json += kHex[c & 0x0F];
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

std::string PurchaseBody(const state::JournalEntry& ticket, const NotificationContext& context) {
  JsonObject object = Begin("purchase", ticket.time);
  object.Number("race", ticket.race)
      .Number("horse", ticket.horse)
      .Text("bet_type", state::BetTypeName(ticket.bet_type))
      .Number("stake_yen", ticket.stake_yen)
      .Number("ladder_step", ticket.ladder_step.number());
  return End(object,
             state::TicketWords(ticket.race, ticket.bet_type, ticket.horse, ticket.stake_yen) +
                 "を購入しました（" + std::to_string(ticket.ladder_step.number()) + "段目）",
             context);
}

std::string ResultBody(const state::JournalEntry& result, const NotificationContext& context) {
  JsonObject object = Begin("result", result.time);
  object.Number("race", result.race)
      .Number("horse", result.horse)
      .Text("bet_type", state::BetTypeName(result.bet_type))
      .Bool("hit", result.hit);
  std::string text = state::TicketWords(result.race, result.bet_type, result.horse);
  if (result.return_yen) {
    object.Number("return_yen", *result.return_yen);
    text += result.hit ? " 的中 回収" + state::YenText(*result.return_yen) : " 不的中";
  } else {
    object.Null("return_yen");
    text += " 的中 回収は不明（複勝の払戻金はPATで確認してください）";
  }
  object.Number("ladder_step_after", result.ladder_step_after.number());
  return End(object, text, context);
}

std::string UnknownTicketBody(const state::JournalEntry& ticket,
                              const NotificationContext& context) {
  JsonObject object = Begin("unknown_ticket", ticket.time);
  object.Number("race", ticket.race)
      .Number("horse", ticket.horse)
      .Text("bet_type", state::BetTypeName(ticket.bet_type))
      .Number("stake_yen", ticket.stake_yen)
      .Number("ladder_step", ticket.ladder_step.number());
  return End(object,
             state::TicketWords(ticket.race, ticket.bet_type, ticket.horse, ticket.stake_yen) +
                 "は購入されたか確かめられません（購入された可能性があります）。"
                 "PATの投票履歴を確認してください。確かめられるまで次の馬券は購入しません",
             context);
}

std::string PassedOverBody(const state::JournalEntry& passed, const NotificationContext& context) {
  JsonObject object = Begin("passed_over", passed.time);
  object.Number("race", passed.race).Text("reason", passed.reason);
  return End(object, std::to_string(passed.race) + "Rは" + passed.reason + "見送りました", context);
}

std::string StopBody(std::string_view time, std::string_view message, bool by_user,
                     std::string_view pat_words, const std::optional<std::string>& stop_record,
                     const NotificationContext& context) {
  JsonObject object = Begin("stop", time);
  object.Text("message", message).Bool("by_user", by_user);
  std::string text = "自動実行が止まりました：" + std::string(message);
  if (!pat_words.empty()) {
    const std::string words = state::MaskSecrets(pat_words, context.account);
    object.Text("pat_words", words);
    text += " " + words;
  }
  if (stop_record) object.Text("stop_record", *stop_record);
  return End(object, text, context);
}

std::string ResumeBody(std::string_view time, std::string_view reason,
                       const NotificationContext& context) {
  JsonObject object = Begin("resume", time);
  object.Text("reason", reason);
  return End(object, "自動実行を再開しました：" + std::string(reason), context);
}

std::string DayEndBody(std::string_view time, std::string_view message, const JournalTotals& totals,
                       const NotificationContext& context) {
  JsonObject object = Begin("day_end", time);
  object.Text("message", message)
      .Number("tickets", totals.tickets)
      .Number("hits", totals.hits)
      .Number("invested_yen", totals.invested_yen)
      .Number("returned_yen", totals.returned_yen)
      .Number("profit_yen", totals.profit_yen())
      .Number("returns_not_known", totals.returns_not_known);
  std::string text = std::string(message) + " 投資" + state::YenText(totals.invested_yen) +
                     " 回収" + state::YenText(totals.returned_yen) + " 収支" +
                     (totals.profit_yen() > 0 ? "+" : "") + state::YenText(totals.profit_yen());
  if (totals.returns_not_known > 0) {
    text += "（回収の分からない的中 " + std::to_string(totals.returns_not_known) + "件）";
  }
  return End(object, text, context);
}

}  // namespace velmora::app
