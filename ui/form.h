#pragma once
// Live state of a form and its controls, built from a FormDesign. The application
// reads and writes the state by control name; a FormHost observes the changes and
// keeps real (or simulated) windows in step, and delivers the user's actions back as
// clicks, menu commands, timer ticks and edits.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/form_design.h"

namespace velmora::ui {

class Form;

// What changed, so that a host updates only that.
enum class Change {
  kCaption,
  kVisible,
  kEnabled,
  kBounds,
  kFont,
  kColors,
  kChecked,
  kItems,
  kSelection,
  kPosition,
  kPicture,
  kFocus,
};

class Control {
 public:
  Control(Form& form, const ControlDesign& design);

  const std::string& name() const { return design_.name; }
  ControlKind kind() const { return design_.kind; }
  const std::string& parent() const { return design_.parent; }
  const ControlDesign& design() const { return design_; }

  const std::string& caption() const { return state_.caption; }
  bool visible() const { return state_.visible; }
  bool enabled() const { return state_.enabled; }
  int left() const { return state_.left; }
  int top() const { return state_.top; }
  int width() const { return state_.width; }
  int height() const { return state_.height; }
  const FontSpec& font() const { return font_; }
  bool checked() const { return state_.checked; }
  const std::vector<std::string>& items() const { return state_.items; }
  int selected_index() const { return state_.selected_index; }
  int position() const { return state_.position; }
  const std::string& picture() const { return state_.picture; }
  const ControlDesign& state() const { return state_; }

  // Setters notify the host only when the value changes.
  void SetCaption(std::string_view caption);
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetEnabled(bool enabled);
  void SetLeft(int left);
  void SetTop(int top);
  void SetBounds(int left, int top, int width, int height);
  void SetFont(const FontSpec& font);
  void SetFontHeight(int height_px);
  void SetTextColor(Color color);
  void SetChecked(bool checked);  // a radio button clears its siblings of the same parent
  void SetItems(std::vector<std::string> items);
  void SetSelectedIndex(int index);  // -1: no selection
  void SetPosition(int position);
  void SetPicture(std::string_view picture);
  void Focus();

  // Handlers, called when the host reports the user's action (or the app simulates it).
  std::function<void()> on_click;
  std::function<void()> on_change;  // text edited, selection or check changed by the user

  // Host side: the user changed the value in the real control; updates the state
  // without echoing a change back, then runs on_change.
  void UserSetCaption(std::string_view caption);
  void UserSetChecked(bool checked);
  void UserSetSelectedIndex(int index);

 private:
  void Notify(Change change);

  Form& form_;
  const ControlDesign design_;
  ControlDesign state_;
  FontSpec font_;
};

class MenuItem {
 public:
  MenuItem(Form& form, const MenuItemDesign& design);
  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::vector<MenuItem*>& items() const { return items_; }
  std::function<void()> on_click;

 private:
  friend class Form;
  Form& form_;
  std::string name_;
  std::string caption_;
  bool enabled_ = true;
  std::vector<MenuItem*> items_;
};

class Timer {
 public:
  Timer(Form& form, const TimerDesign& design);
  const std::string& name() const { return name_; }
  int interval_ms() const { return interval_ms_; }
  bool enabled() const { return enabled_; }
  void SetInterval(int interval_ms);
  void SetEnabled(bool enabled);
  void Arm() { SetEnabled(true); }
  void Disarm() { SetEnabled(false); }
  std::function<void()> on_tick;

  // A host on a virtual clock (the simulated machine) may pass over ticks that would
  // change nothing the form cannot account for at once, instead of running them one by
  // one; a real host runs every tick and asks neither.
  // How many milliseconds from now this timer's ticks may be passed over; 0 (or empty):
  // every tick runs. Asked only when nothing but timer ticks is due.
  std::function<std::int64_t()> quiet_for_ms;
  // `count` ticks were passed over, the last of them at the clock's present time: what
  // they would have done, done at once.
  std::function<void(int count)> on_ticks_passed;

 private:
  Form& form_;
  std::string name_;
  int interval_ms_;
  bool enabled_;
};

class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void ControlChanged(Control& control, Change change) = 0;
  virtual void MenuItemChanged(MenuItem& item) = 0;
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void FormChanged(Form& form, Change change) = 0;
};

class Form {
 public:
  explicit Form(const FormDesign& design);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const FormDesign& design() const { return design_; }
  const std::string& name() const { return design_.name; }

  // Lookups by the design's names; an unknown name is a programming error and throws
  // std::out_of_range naming it.
  Control& operator[](std::string_view name);
  const Control& operator[](std::string_view name) const;
  bool Has(std::string_view name) const;
  MenuItem& Menu(std::string_view name);
  Timer& GetTimer(std::string_view name);

  // Controls in creation order (parents before their children).
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<MenuItem*>& menu_bar() const { return menu_bar_; }
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool visible() const { return visible_; }
  // Showing runs on_show first (before the first paint), as a window's show handler.
  void SetVisible(bool visible);

  std::function<void()> on_show;
  std::function<void()> on_close;

  // At most one observer: the host.
  void SetObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

  // The host reports the user's actions through these.
  void Click(std::string_view control_name);
  void MenuClick(std::string_view item_name);
  void TimerTick(std::string_view timer_name);
  void TimerTick(Timer& timer);
  // `count` ticks of `timer` passed over by a host on a virtual clock (Timer::quiet_for_ms).
  void TicksPassed(Timer& timer, int count);

 private:
  friend class Control;
  friend class MenuItem;
  friend class Timer;
  MenuItem* AddMenuItem(const MenuItemDesign& design);

  const FormDesign design_;
  std::string caption_;
  bool visible_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  // Looked up on every tick of the clock and the sequencer: hashed, by string_view.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> by_name_;
  std::vector<std::unique_ptr<MenuItem>> menu_items_;
  std::vector<MenuItem*> menu_bar_;
  std::map<std::string, MenuItem*, std::less<>> menu_by_name_;
  std::vector<std::unique_ptr<Timer>> timers_;
  FormObserver* observer_ = nullptr;
};

}  // namespace velmora::ui
