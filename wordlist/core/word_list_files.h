#pragma once
// What the word-list printers do with the files of a data folder: open a word list into the
// working copy, shuffle its questions together with their answers, and save or delete a list
// from the editor. Every file is opened and closed inside one call.

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/files/file_result.h"
#include "platform/time/clock.h"

namespace wordlist {

// The working copy that printing reads and the shuffle's temporary file, by bare name.
struct WorkingFileNames {
  const char* workingCopy;  // "kkwo.da1"
  const char* shuffleTemp;  // "kkwo.da0"
};

// What a stopped write left of these working files in the current folder (where the browser
// starts) goes; a copy that a running program is writing stays. The programs' start step.
void removeStaleWorkingFilesHere(std::initializer_list<WorkingFileNames> names);

// ---- Open -------------------------------------------------------------------------------

struct OpenResult {
  enum class Kind { Opened, Unreadable, TooLarge, WorkingCopyNotWritten };
  Kind kind = Kind::Opened;
  std::string text;          // Opened: the loaded list text (every line followed by CR LF)
  plat::FileResult written;  // WorkingCopyNotWritten: why
  bool opened() const { return kind == Kind::Opened; }
};

// Opens `fileName` (the name's bytes on the disk) of `folder`: reads it, deletes a leftover
// shuffle temporary file and writes the working copy (the text and one more line end). When the
// file cannot be read, or is larger than any word list (kMaxWordListBytes), nothing in the
// folder changes; when the working copy cannot be written the old one is left as it was.
OpenResult openWordList(const std::filesystem::path& folder, std::string_view fileName, const WorkingFileNames& names);

// ---- Shuffle ----------------------------------------------------------------------------

// Slot s (0 to 9) holds the line number (4 to 13) of the question that goes to place s + 1.
using ShuffleSlots = std::array<int, 10>;

// Ten different line numbers 4 to 13, each drawn as the integer part of 100 × r and drawn
// again while it is outside 4 to 13 or already taken.
ShuffleSlots drawShuffleSlots(plat::Random& random);

// The shuffled text: lines 1 to 3, the questions in slot order, then their answers in the
// same order, every line followed by CR LF. `source` must hold at least 23 lines.
std::string shuffledText(const std::vector<std::string>& source, const ShuffleSlots& slots);

struct ShuffleResult {
  enum class Kind { Shuffled, NotOpened, NoFileChosen, SourceUnreadable, SourceTooShort, SourceTooLarge, WriteFailed };
  Kind kind = Kind::Shuffled;
  std::string text;          // Shuffled: the 23 lines of the result, each followed by CR LF
  plat::FileResult written;  // WriteFailed: why
  bool shuffled() const { return kind == Kind::Shuffled; }
};

// Shuffles `sourceName` of `folder` into its working copy, which must exist (a list has been
// opened in that folder). The shuffled text is made first; the working copy is replaced, through
// the temporary file, only once it is whole, so a failed shuffle leaves the working copy as it
// was. A leftover temporary file is deleted first and never part of the result.
ShuffleResult shuffleWordList(const std::filesystem::path& folder, std::string_view sourceName,
                              const WorkingFileNames& names, plat::Random& random);

// The generator of the shuffles: one per process, seeded from the clock once, so that two
// shuffles in a row differ.
plat::Random& shuffleRandom();

// ---- Editor's save and delete -----------------------------------------------------------

// True for a name that names a file inside the folder: not empty, no folder separators,
// not "." or "..".
bool isPlainFileName(std::string_view name);

struct SaveResult {
  enum class Kind {
    Saved,
    Refused,      // no name of a word list that the file lists show, no such folder, a folder in the way
    WriteFailed,  // the file could not be written
  };
  Kind kind = Kind::Saved;
  plat::FileResult written;  // WriteFailed: why
  explicit operator bool() const { return kind == Kind::Saved; }
};

// Writes `text` (the editor's text, lines ended with CR LF) and one more CR LF to `name` in
// `folder`, creating or replacing it. Refused, with nothing written, for a name that is no plain
// file name or one the browsers' file lists would not show (hidden, or not "*.dat"/"*.txt"),
// and when the folder does not exist.
SaveResult saveWordList(const std::filesystem::path& folder, std::string_view name, std::string_view text);

// Deletes the one file `name` of `folder`; Missing when there is no such file (or the name
// is no plain file name), NotAFile for a folder of that name, else why the removal failed.
plat::FileResult deleteWordList(const std::filesystem::path& folder, std::string_view name);

}  // namespace wordlist
