#include "app/resume/auto_resume.h"

namespace velmora::app {

ResumeVerdict DecideResume(const state::AutoResume& setting, state::StopId stop,
                           int resumes_so_far) {
  if (!setting.enabled) return ResumeVerdict::kOff;
  if (!state::Resumable(stop)) return ResumeVerdict::kNeedsUser;
  if (resumes_so_far >= setting.count) return ResumeVerdict::kUsedUp;
  return ResumeVerdict::kResume;
}

std::string ResumeStatusText(int number, int most) {
  return std::string(kResumeStatusHead) + std::to_string(number) + "/" + std::to_string(most) +
         "回目）";
}

}  // namespace velmora::app
