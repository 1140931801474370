#pragma once
// Message and key codes that the sequencer sends to PAT's windows. They are the
// Win32 values, kept here so that the portable core does not need <windows.h>.

#include <cstdint>

namespace velmora::platform {

inline constexpr unsigned kWmSetFocus = 0x0007;
inline constexpr unsigned kWmClose = 0x0010;
inline constexpr unsigned kWmKeyDown = 0x0100;
inline constexpr unsigned kWmChar = 0x0102;
inline constexpr unsigned kWmPaste = 0x0302;
inline constexpr unsigned kBmClick = 0x00F5;

inline constexpr std::uintptr_t kVkTab = 0x09;
inline constexpr std::uintptr_t kVkReturn = 0x0D;
inline constexpr std::uintptr_t kVkLeft = 0x25;
inline constexpr std::uintptr_t kVkUp = 0x26;
inline constexpr std::uintptr_t kVkRight = 0x27;
inline constexpr std::uintptr_t kVkDown = 0x28;

}  // namespace velmora::platform
