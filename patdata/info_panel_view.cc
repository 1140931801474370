#include "patdata/info_panel_view.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "patdata/file_day.h"
#include "patdata/meeting_file.h"
#include "patdata/pat_paths.h"
#include "resources/main_form_controls.h"

namespace velmora::patdata {
namespace {

constexpr int kMeetingFiles = 6;  // "Uy-A.jra" .. "Uy-F.jra"
constexpr int kTableSlots = 3;

struct Reading {
  std::vector<MeetingRecord> records;  // in file order, as far as the reading went
  bool stopped_short = false;
};

Reading ReadMeetingFiles(platform::FileSystem& files, const std::string& pat_dir,
                         const platform::LocalTime& today) {
  Reading reading;
  for (int i = 0; i < kMeetingFiles; ++i) {
    const std::string path =
        PatFilePath(pat_dir, std::string("Uy-") + static_cast<char>('A' + i) + ".jra");
    if (!files.Exists(path)) continue;
    if (!IsThisDaysFile(files.WrittenAt(path), FileDay{today, {}})) continue;
    const platform::ReadResult read = files.ReadPrefix(path, kMeetingFileBlock);
    if (read.status == platform::ReadStatus::kMissing) continue;
    if (read.status == platform::ReadStatus::kCannotOpen) {
      throw std::runtime_error("開催情報ファイル " + path + " を開けませんでした。（" + read.error +
                               "）");
    }
    // Only the first file read gives the amounts.
    MeetingRead meeting = ReadMeetingFile(read.bytes, reading.records.empty());
    if (meeting.problem == MeetingProblem::kShort) {
      reading.stopped_short = true;
      break;
    }
    if (meeting.problem == MeetingProblem::kBadNumber) {
      throw std::runtime_error("開催情報ファイル " + path + " の" + meeting.reason);
    }
    reading.records.push_back(std::move(*meeting.record));
  }
  return reading;
}

}  // namespace

bool MeetingFilesReadable(platform::FileSystem& files, std::string_view pat_dir,
                          const platform::LocalTime& today) {
  std::string dir(pat_dir);
  DropTrailingBackslash(dir);
  return !ReadMeetingFiles(files, dir, today).records.empty();
}

void InfoPanelView(platform::Platform& platform, std::string_view application_title, ui::Form& main,
                   state::ProgramState& state) {
  DropTrailingBackslash(state.settings.pat_dir);
  const Reading reading =
      ReadMeetingFiles(platform.files, state.settings.pat_dir, platform.clock.Now());

  // The whole reading is in hand: now the table, the balance and the panel change.
  const auto& records = reading.records;
  state.kaisai_table = {};
  for (std::size_t i = 0; i < records.size() && i < kTableSlots; ++i) {
    state.kaisai_table[i] = ToKaisaiSlot(records[i]);
  }
  state.bank_balance = records.empty() ? 0 : records.front().bank_balance;
  state.data_date = records.empty() ? ""
                                    : records.front().taken_year + records.front().taken_month +
                                          records.front().taken_day;

  if (!records.empty()) {
    main[controls::kLabelPatDataDate].SetCaption(TakenAtText(records.front()));
    main[controls::kLabelPatDataMany].SetCaption(BalanceText(records.front()));
    for (std::size_t i = 0; i < records.size(); ++i) {
      ui::Control& line = main[controls::LabelKaisai(static_cast<int>(i) + 1)];
      line.SetCaption(MeetingLineText(records[i]));
      line.Show();
    }
    main[controls::kIniDataPanel].Show();
    main[controls::kButInfoOK].Focus();
  }
  if (reading.stopped_short) platform.message_boxes.Show(kMeetingUnreadable, application_title);
}

}  // namespace velmora::patdata
