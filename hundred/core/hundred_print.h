#pragma once
// The two print actions of the hundred-problem window: the problem page alone, or an answer
// page first and then the problem page, from the sheet in "kwo.txt".

#include <filesystem>
#include <optional>

#include "hundred/core/hundred_kinds.h"
#include "platform/print/print_job.h"
#include "platform/print/printer.h"

namespace hundred {

inline constexpr const char* kNoProblemFileMessage =
    "問題ファイル（kwo.txt）が見つかりません。計算の種類のボタンを押して問題を作ってから印刷してください。";

enum class HundredPrintMode { Sheet, WithAnswers };

struct HundredPrintSettings {
  HundredPrintMode mode = HundredPrintMode::Sheet;
  double scale = 1;                     // the paper factor k
  std::optional<KindGroup> heading;     // by the kind markers; none: no title, no heading
};

// Prints one job from the sheet file: the printer in millimetres at 13k pt, the answer page
// (with answers) and the problem page. A missing or unreadable file prints nothing and fails
// with kNoProblemFileMessage; a file shorter than a page needs prints its missing lines empty.
// A print error, or any error while drawing, discards the job and fails with its reason.
plat::PrintResult printHundred(const HundredPrintSettings& settings, const std::filesystem::path& sheetFile,
                               plat::Printer& printer);

}  // namespace hundred
