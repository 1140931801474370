#include "sequencer/step_table.h"

namespace velmora::sequencer {
namespace {

constexpr StepRule kSteps[] = {
    // Log-in and meeting information.
    {0, "Mtrix_InputIDPW", OnSuccess::kGoTo, 1, 15, false},
    {1, "Mtrix_Data1Get", OnSuccess::kTicksOnly, 0, 15, false},
    {2, "Mtrix_Data2Get", OnSuccess::kGoTo, 3, 120, false},
    {3, "Mtrix_InfoPView", OnSuccess::kGoTo, 4, 120, false},
    {4, "Mtrix_InfoPWait", OnSuccess::kGoTo, 5, 60, false},
    {5, "Mtrix_Data3Get", OnSuccess::kGoTo, 6, 15, false},
    {6, "Mtrix_MainMenu", OnSuccess::kTicksOnly, 0, 15, false},
    // Race cards.
    {10, "Mtrix_PadocGet", OnSuccess::kNothing, 0, 0, false},
    {11, "Mtrix_PadocDataGet", OnSuccess::kGoTo, 12, 240, false},
    {12, "Mtrix_PadocDataCheck", OnSuccess::kGoTo, 13, 7200, true},
    // Odds and the horse.
    {13, "Mtrix_OddsTimeWait", OnSuccess::kTicksOnly, 0, 15, false},
    {14, "Mtrix_OddsGet", OnSuccess::kGoTo, 15, 15, false},
    {15, "Mtrix_OddsDataGet", OnSuccess::kGoTo, 16, 240, false},
    {16, "Mtrix_OddsDataCheck", OnSuccess::kOddsDecision, 0, 0, false},
    // Purchase.
    {20, "Mtrix_MainMenuTouhyou", OnSuccess::kTicksOnly, 0, 15, false},
    {21, "Mtrix_TouhyouGet", OnSuccess::kGoTo, 22, 15, false},
    {22, "Mtrix_TouhyouDataReGet", OnSuccess::kGoTo, 23, 15, false},
    {23, "Mtrix_TouhyouDataGet", OnSuccess::kGoTo, 24, 240, false},
    {24, "Mtrix_TouhyouDataCheck", OnSuccess::kGoTo, 25, 15, false},
    {25, "Mtrix_TouhyouDataResCheck", OnSuccess::kGoTo, 26, 15, false},
    {26, "Mtrix_TouhyouDataResult", OnSuccess::kGoTo, 30, 7200, false},
    // Result.
    {30, "Mtrix_KakuteiTimeWait", OnSuccess::kTicksOnly, 0, 15, false},
    {31, "Mtrix_KakuteiGet", OnSuccess::kGoTo, 32, 15, false},
    {32, "Mtrix_KakuteiDataGet", OnSuccess::kGoTo, 33, 240, false},
    {33, "Mtrix_KakuteiDataCheck", OnSuccess::kGoTo, 13, 7200, false},
};

}  // namespace

const StepRule* FindStepRule(std::int32_t step) {
  for (const StepRule& rule : kSteps) {
    if (rule.step == step) return &rule;
  }
  return nullptr;
}

}  // namespace velmora::sequencer
