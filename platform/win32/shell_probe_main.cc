// A stand-in program for the shell's tests: writes its working directory and its
// command line into "probe.txt" in its working directory, then ends.

#include <fstream>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

int wmain() {
  wchar_t directory[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, directory);
  std::ofstream out("probe.txt", std::ios::binary);
  out << velmora::platform::win32::ToUtf8(directory) << "\n"
      << velmora::platform::win32::ToUtf8(GetCommandLineW()) << "\n";
  return 0;
}
