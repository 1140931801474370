#pragma once
// Text on the system clipboard. The clipboard is never held open across a wait.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

enum class ClipboardContent {
  kOrdinary,
  // A secret (the PIN): also marked so that clipboard history, cloud clipboard and
  // clipboard managers leave it alone.
  kPrivate,
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with `utf8` as text. Retries for about a second
  // while another program holds the clipboard; false when it could not be had.
  virtual bool SetText(std::string_view utf8, ClipboardContent content) = 0;
  // Empties the clipboard; false when it could not be had.
  virtual bool Empty() = 0;
  // The clipboard's text, nullopt when it holds none or cannot be had.
  virtual std::optional<std::string> GetText() = 0;
};

}  // namespace velmora::platform
