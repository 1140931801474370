#pragma once
// The PAT folder of every simulated day and the settings that point the program there:
// the flow tests, the campaign, the benchmarks, the backtest and the day's trace all take
// them from here, so that the folder the stand-in is installed in and the folder the
// program is told of cannot drift apart.

#include <string>
#include <string_view>

namespace velmora::harness {

// Where the stand-in is installed as PAT (its program "C:\Pat98\Pat98.exe").
inline constexpr std::string_view kPatFolder = "C:\\Pat98";
// The subscriber number the settings give.
inline constexpr std::string_view kSubscriber = "12345678";

// The settings file's section "Option" of a first start with PAT in kPatFolder (code page
// 932 INI text, all of it ASCII): the subscriber number and PAT's folder, no PIN.
// `folder_as_written`: the folder as the file gives it; a user's may end in "\", which
// the program drops.
std::string PatFolderSettings(std::string_view folder_as_written = kPatFolder);

}  // namespace velmora::harness
