#pragma once
// Scoped owners of Win32 handles and GDI objects, shared by Velmora.exe and Pat98.exe.
// Each releases what it holds exactly once, when its scope ends, whichever way the scope
// is left; a handle made by hand and released by hand is how objects leak on the path
// that returns early. Owners move; they never copy.

#include <utility>

#include "platform/win32/windows_api.h"

namespace velmora::platform::win32 {

// Owns one handle of `Traits::Handle`, released by `Traits::Release` unless it is one of
// the values that stand for "none" (`Traits::IsNone`).
template <typename Traits>
class Scoped {
 public:
  using Handle = typename Traits::Handle;

  Scoped() = default;
  explicit Scoped(Handle handle) : handle_(handle) {}
  ~Scoped() { reset(); }
  Scoped(Scoped&& other) noexcept : handle_(other.release()) {}
  Scoped& operator=(Scoped&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

  Handle get() const { return handle_; }
  bool valid() const { return !Traits::IsNone(handle_); }
  explicit operator bool() const { return valid(); }

  // Gives the handle up without releasing it.
  Handle release() { return std::exchange(handle_, Traits::kNone); }
  // Releases the handle held, if any, and holds `handle` instead.
  void reset(Handle handle = Traits::kNone) {
    Handle old = std::exchange(handle_, handle);
    if (!Traits::IsNone(old)) Traits::Release(old);
  }

 private:
  Handle handle_ = Traits::kNone;
};

// Kernel handles (files, mutexes, processes). CreateFileW says "none" with
// INVALID_HANDLE_VALUE, most others with a null handle.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static inline const Handle kNone = nullptr;
  static bool IsNone(Handle handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
  static void Release(Handle handle) { CloseHandle(handle); }
};

// Directory searches of FindFirstFileW.
struct FindHandleTraits {
  using Handle = HANDLE;
  static inline const Handle kNone = INVALID_HANDLE_VALUE;
  static bool IsNone(Handle handle) { return handle == nullptr || handle == INVALID_HANDLE_VALUE; }
  static void Release(Handle handle) { FindClose(handle); }
};

// Pens, brushes, fonts and bitmaps. Windows refuses to delete an object while it is
// selected into a DC: a `SelectedObject` made after the owner ends before it.
template <typename Object>
struct GdiObjectTraits {
  using Handle = Object;
  static constexpr Handle kNone = nullptr;
  static bool IsNone(Handle handle) { return handle == nullptr; }
  static void Release(Handle handle) { DeleteObject(handle); }
};

// Memory DCs of CreateCompatibleDC.
struct MemoryDcTraits {
  using Handle = HDC;
  static constexpr Handle kNone = nullptr;
  static bool IsNone(Handle handle) { return handle == nullptr; }
  static void Release(Handle handle) { DeleteDC(handle); }
};

// COM interfaces: one reference, released once.
template <typename Interface>
struct ComTraits {
  using Handle = Interface*;
  static constexpr Handle kNone = nullptr;
  static bool IsNone(Handle handle) { return handle == nullptr; }
  static void Release(Handle handle) { handle->Release(); }
};

using ScopedHandle = Scoped<KernelHandleTraits>;
using ScopedFindHandle = Scoped<FindHandleTraits>;
using ScopedPen = Scoped<GdiObjectTraits<HPEN>>;
using ScopedBrush = Scoped<GdiObjectTraits<HBRUSH>>;
using ScopedFont = Scoped<GdiObjectTraits<HFONT>>;
using ScopedBitmap = Scoped<GdiObjectTraits<HBITMAP>>;
using ScopedMemoryDc = Scoped<MemoryDcTraits>;
template <typename Interface>
using ScopedCom = Scoped<ComTraits<Interface>>;

// A GDI object selected into a DC for the scope; the DC's previous object is put back
// at its end.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// A window's DC of GetDC (null window: the screen's), released at the end of the scope.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint and EndPaint around one WM_PAINT; `get()` is null when there is nothing to
// paint on.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() {
    if (dc_) EndPaint(window_, &paint_);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC get() const { return dc_; }
  const RECT& area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_ = {};
  HDC dc_;
};

}  // namespace velmora::platform::win32
