#pragma once
// The user's settings made fit for a run against the PAT stand-in (a backtest or a
// rehearsal): every bet setting kept as it is, the account and PAT's directory replaced,
// so that such a run never sees the real subscriber number or PIN and never reaches the
// real PAT directory, and the notification address left out, so that its made-up day
// never reaches the user's address.

#include <string>
#include <string_view>

namespace velmora::app {

// `settings`: the settings file's text (code page 932 INI). Returns it with the keys
// Pat98_ID, Pat98_PW and Pat98_Dir of section "Option" (any case) dropped and the given
// ones written at the head of that section (which is added when there is none), and the
// section "通知" dropped. The PIN is written plain: the stand-in's PIN is no secret.
std::string SandboxSettings(std::string_view settings, std::string_view subscriber,
                            std::string_view pin, std::string_view pat_dir);

}  // namespace velmora::app
