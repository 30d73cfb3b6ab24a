#pragma once
// What a print job costs beyond the PDF writer itself: the suite's job to the PDF folder set
// against a bare replay of the same drawing operations on a QPdfWriter, both in one run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "platform/print/print_job.h"
#include "platform/print/printer.h"
#include "platform/print/recorder.h"

namespace plat::bench {

// One whole print job on the printer, as a window starts it.
using PrintJobRun = std::function<PrintResult(Printer&)>;

// Draws the operations of job `job` of the recording onto a QPdfWriter writing `path`, with a
// QPainter and nothing else: each font and pen set when it changes, a text drawn in one call
// at its baseline (cells of blanks and digits not applied; a vertical face's characters each
// turned in its cell), lines, boxes and circles as they are. The cost a print of those
// operations cannot go below.
void replayOnBarePdfWriter(const Recording& recording, int job, const std::filesystem::path& path);

// Each iteration prints `run` through the PDF folder (the suite's job: its back end, the
// whole-file write) and then the bare replay of what it drew, each timed; the iteration's
// time is the suite's job, the counters give the bare replay's time ("bare_ms") and the
// ratio of the two sums ("vs_bare"). Register with ->UseManualTime().
void printAgainstBareReplay(benchmark::State& state, const PrintJobRun& run);

}  // namespace plat::bench
