// The small services of the simulated machine: clipboard, shell, message boxes,
// secrets, environment and web posts.

#include <utility>

#include "platform/sim/sim_world_impl.h"

namespace velmora::platform::sim {

// --- clipboard

bool SimClipboard::WaitUntilFree() {
  const std::int64_t deadline = world_.now_ms + kClipboardRetryMs;
  while (world_.clipboard_held_by_other) {
    if (world_.now_ms >= deadline) return false;
    world_.loop.ProcessPendingMessages();
    world_.loop.Sleep(kClipboardWaitSliceMs);
  }
  return true;
}

bool SimClipboard::SetText(std::string_view utf8, ClipboardContent content) {
  if (!WaitUntilFree()) return false;
  world_.clipboard_text = std::string(utf8);
  world_.clipboard_private = content == ClipboardContent::kPrivate;
  return true;
}

bool SimClipboard::Empty() {
  if (!WaitUntilFree()) return false;
  world_.clipboard_text.reset();
  world_.clipboard_private = false;
  return true;
}

std::optional<std::string> SimClipboard::GetText() {
  if (world_.clipboard_held_by_other) return std::nullopt;
  return world_.clipboard_text;
}

// --- shell

int SimShell::Open(std::string_view file, std::string_view parameters, std::string_view directory,
                   WindowHandle, int show_mode) {
  SimWorld::ShellRequest request{std::string(file), std::string(parameters), std::string(directory),
                                 show_mode, 0};
  const bool is_address = file.find("://") != std::string_view::npos;
  const bool absolute = (file.size() >= 2 && file[1] == ':') ||
                        (!file.empty() && (file[0] == '\\' || file[0] == '/'));
  std::string path(file);
  if (!is_address && !absolute) {
    std::string base =
        directory.empty() ? world_.files.current_directory() : std::string(directory);
    if (!base.empty() && base.back() != '\\' && base.back() != '/') base += '\\';
    path = base + path;
  }
  SimWorld::Launcher launcher;
  world_.last_started = kNoProcess;
  const SimWorld::ProcessHooks* hooks = nullptr;
  if (is_address) {
    request.result = kShellSuccess;
  } else if (!directory.empty() &&
             !(world_.files.Attributes(directory).value_or(0) & kAttributeDirectory)) {
    request.result = kShellPathNotFound;
  } else if (!world_.files.Exists(path)) {
    const std::size_t slash = path.find_last_of("\\/");
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    request.result = world_.files.Exists(parent) ? kShellFileNotFound : kShellPathNotFound;
  } else {
    request.result = kShellSuccess;
    auto it = world_.programs.find(world_.files.PathKey(path));
    if (it != world_.programs.end()) launcher = it->second;
    auto followed = world_.process_hooks.find(world_.files.PathKey(path));
    if (followed != world_.process_hooks.end()) hooks = &followed->second;
  }
  const int result = request.result;
  world_.shell_requests.push_back(std::move(request));
  const bool ran_before = hooks && hooks->running();
  if (launcher) launcher(directory);
  if (hooks) {
    world_.last_started = world_.next_process++;
    // A second start of a program that runs once ends at once: nothing to follow.
    if (!ran_before) world_.processes[world_.last_started] = world_.files.PathKey(path);
  }
  return result;
}

ProcessId SimShell::LastStarted() const { return world_.last_started; }

bool SimShell::Running(ProcessId process) {
  auto it = world_.processes.find(process);
  if (it == world_.processes.end()) return false;
  if (world_.process_hooks.at(it->second).running()) return true;
  world_.processes.erase(it);
  return false;
}

bool SimShell::End(ProcessId process) {
  if (!Running(process)) return false;
  world_.ended_processes.push_back(process);
  world_.process_hooks.at(world_.processes.at(process)).end();
  world_.processes.erase(process);
  return true;
}

// --- message boxes

void SimMessageBoxes::Show(std::string_view text, std::string_view caption) {
  ShowWithNote(text, "", caption);
}

void SimMessageBoxes::ShowWithNote(std::string_view text, std::string_view note,
                                   std::string_view caption) {
  ShownMessageBox box{std::string(text), std::string(caption), std::string(note), world_.now_ms};
  world_.message_boxes.push_back(box);
  if (world_.on_message_box) world_.on_message_box(box);
}

// --- secrets

std::optional<std::string> SimSecretStore::Protect(std::string_view plain) {
  if (failing) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string blob(kMarker);
  for (unsigned char c : plain) {
    blob += kHex[c >> 4];
    blob += kHex[c & 0xF];
  }
  return blob;
}

std::optional<std::string> SimSecretStore::Unprotect(std::string_view blob) {
  if (failing || !blob.starts_with(kMarker)) return std::nullopt;
  blob.remove_prefix(kMarker.size());
  if (blob.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string plain;
  for (std::size_t i = 0; i < blob.size(); i += 2) {
    const int high = nibble(blob[i]);
    const int low = nibble(blob[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    plain += static_cast<char>(high * 16 + low);
  }
  return plain;
}

// --- environment

std::optional<std::string> SimEnvironment::Get(std::string_view name) {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SimEnvironment::Set(std::string_view name, std::string_view value) {
  values_.insert_or_assign(std::string(name), std::string(value));
  return true;
}

// --- web posts

std::uint64_t SimWebPoster::Post(const WebAddress& address, std::string body) {
  const std::uint64_t id = world_.web_posts.size() + 1;
  world_.web_posts.push_back({id, address, std::move(body), world_.now_ms});
  const std::string& problem = world_.web_post_problem;
  finished_.push_back(
      {world_.now_ms + world_.web_post_delay_ms, PostOutcome{id, problem.empty(), problem}});
  return id;
}

std::vector<PostOutcome> SimWebPoster::TakeOutcomes() {
  std::vector<PostOutcome> outcomes;
  while (!finished_.empty() && finished_.front().first <= world_.now_ms) {
    outcomes.push_back(std::move(finished_.front().second));
    finished_.pop_front();
  }
  return outcomes;
}

}  // namespace velmora::platform::sim
