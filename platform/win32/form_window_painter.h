#pragma once
// Painting a form: the form's window and its panels, group boxes and images (WM_PAINT),
// its labels (WM_DRAWITEM), the colours of the system's controls (WM_CTLCOLOR*), and the
// bevels each of them holds. Transparent images and labels show what lies under them: the
// parent's colour and the images, bevels and labels designed before them. Everything is
// painted into a memory bitmap first, so that animated pictures do not flicker.

#include "platform/win32/form_window_peers.h"
#include "platform/win32/gdi_cache.h"
#include "ui/form.h"

namespace velmora::platform::win32 {

// DrawText's alignment flag for a label's alignment (the label check measures with it too).
UINT AlignFormat(ui::TextAlign align);

class FormPainter {
 public:
  FormPainter(const ui::Form& form, const ControlPeers& peers, GdiCache& gdi);
  FormPainter(const FormPainter&) = delete;
  FormPainter& operator=(const FormPainter&) = delete;

  // WM_PAINT of the form's window (`peer` nullptr) or of a panel, group box or image.
  void Paint(HWND window, const ControlPeer* peer);
  // WM_DRAWITEM of a label.
  void DrawLabel(const DRAWITEMSTRUCT& item);
  // WM_CTLCOLOR* for `control`: sets its colours into `dc` and gives the background's
  // brush, or 0 when the system's colours stand.
  LRESULT ControlColor(HDC dc, HWND control);

 private:
  COLORREF Background(const ControlPeer* peer) const;  // nullptr: the form
  COLORREF TextColor(const ControlPeer& peer) const;

  void PaintContainer(HDC dc, const RECT& client, const ControlPeer* peer);
  void PaintGroupFrame(HDC dc, const RECT& client, const ControlPeer& peer);
  void PaintBevels(HDC dc, const ControlPeer* parent);
  // What shows through a transparent control: its parent's colour and the images,
  // bevels and labels designed before it that lie under it.
  void PaintBackdrop(HDC dc, const ControlPeer& peer);
  void PaintImage(HDC dc, const ControlPeer& peer, bool with_backdrop);
  void DrawLabelText(HDC dc, const ControlPeer& peer, RECT area);

  const ui::Form& form_;
  const ControlPeers& peers_;
  GdiCache& gdi_;
};

}  // namespace velmora::platform::win32
