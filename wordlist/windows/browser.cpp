/*
 * Lets the user pick a word-list file through a drive list, a folder tree and a file list. folder_
 * holds the folder being shown, and showFolder is the one path that changes it after construction,
 * refilling the drives, folders and files in that order before emitting folderChanged. Each list
 * item shows a decoded name but keeps the disk's bytes in a data role, so selectedFileOnDisk and
 * fileNameOnDisk can return the exact name to open. A single click on a file emits fileChosen with
 * its shown name.
 */
#include "wordlist/windows/browser.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <system_error>

#include "platform/ui/windows.h"
#include "wordlist/core/folders.h"
#include "wordlist/core/word_list.h"

namespace wordlist {
namespace fs = std::filesystem;

namespace {
// Data roles past Qt::UserRole: the folder path's bytes on tree items, the file name's bytes on
// list items.
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kNameOnDiskRole = Qt::UserRole + 2;

// Returns the stored bytes as they are, with no decoding.
std::string nameOnDisk(const QListWidgetItem* item) { return item->data(kNameOnDiskRole).toByteArray().toStdString(); }

QString toQString(const fs::path& path) { return QString::fromStdString(path.string()); }

// Falls back to the root when the current folder cannot be determined.
fs::path startFolder() {
  std::error_code ec;
  fs::path current = fs::current_path(ec);
  return ec ? fs::path("/") : current;
}
}  // namespace

WordListBrowser::WordListBrowser(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  drives_ = new QComboBox(this);
  drives_->setObjectName("Drive1");
  layout->addWidget(drives_);

  auto* folderLabel = new QLabel("▼▼ダブルクリックで選択", this);
  folderLabel->setObjectName("folderLabel");
  layout->addWidget(folderLabel);
  folders_ = new QTreeWidget(this);
  folders_->setObjectName("Dir1");
  folders_->setHeaderHidden(true);
  folders_->setRootIsDecorated(false);
  folders_->setItemsExpandable(false);
  folders_->setIndentation(12);
  layout->addWidget(folders_, 1);

  auto* fileLabel = new QLabel("▼シングルクリックで選択", this);
  fileLabel->setObjectName("fileLabel");
  layout->addWidget(fileLabel);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  layout->addWidget(files_, 1);

  // activated comes only from the user's choice, and fillDrives also blocks signals, so refilling
  // the list never calls chooseDrive.
  connect(drives_, &QComboBox::activated, this, &WordListBrowser::chooseDrive);
  connect(folders_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) { enterFolder(item); });
  // The shown name is emitted; callers map it back with fileNameOnDisk.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit fileChosen(item->text()); });

  // The start folder is filled in directly, so no folderChanged is emitted during construction.
  fs::path start = startFolder();
  if (!isReadableFolder(start)) start = "/";
  folder_ = start;
  fillDrives();
  fillFolders();
  refreshFiles();
}

// roots_ keeps the mount points in the same order as the combo items, which is how chooseDrive
// maps an index back to a root.
void WordListBrowser::fillDrives() {
  roots_.clear();
  for (const MountPoint& m : userMountPoints()) roots_.push_back(m.root);
  const fs::path current = mountPointOf(folder_, roots_);
  QSignalBlocker block(drives_);
  drives_->clear();
  for (const fs::path& root : roots_) drives_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), toQString(root));
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i] == current) drives_->setCurrentIndex(static_cast<int>(i));
}

// Relies on folderListEntries giving the folders above from the top down, then the chosen one,
// then those below it; for /home/u with sub-folders a and b, "/" holds "home", which holds "u",
// which holds a and b.
void WordListBrowser::fillFolders() {
  folders_->clear();
  QTreeWidgetItem* parent = nullptr;
  QTreeWidgetItem* chosen = nullptr;
  for (const FolderEntry& e : folderListEntries(folder_)) {
    const bool open = e.kind != FolderEntry::Kind::Below;
    // Each folder above is the parent of the next; the sub-folders hang below the chosen one.
    QTreeWidgetItem* item = nullptr;
    if (e.kind == FolderEntry::Kind::Below) item = new QTreeWidgetItem(chosen);
    else if (parent) item = new QTreeWidgetItem(parent);
    else item = new QTreeWidgetItem(folders_);
    // Shown decoded, kept as the disk's bytes: a folder named in code page 932 opens too.
    item->setText(0, QString::fromStdString(shownFileName(e.name)));
    item->setData(0, kPathRole, QByteArray::fromStdString(e.path.string()));
    item->setIcon(0, style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    if (open) parent = item;
    if (e.kind == FolderEntry::Kind::Chosen) chosen = item;
  }
  // The user cannot expand or collapse items, so the whole tree is opened here.
  folders_->expandAll();
  if (chosen) folders_->setCurrentItem(chosen);
}

// A current item that is not also selected counts as no choice and gives an empty name.
QString WordListBrowser::selectedFile() const {
  const QListWidgetItem* item = files_->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

std::string WordListBrowser::selectedFileOnDisk() const {
  const QListWidgetItem* item = files_->currentItem();
  return item && item->isSelected() ? nameOnDisk(item) : std::string();
}

// The current item is checked first because two disk names can decode to the same shown name;
// otherwise the first match is used, and a name that is not listed is returned as its own bytes.
std::string WordListBrowser::fileNameOnDisk(const QString& shown) const {
  if (const QListWidgetItem* current = files_->currentItem(); current && current->text() == shown) return nameOnDisk(current);
  const auto found = files_->findItems(shown, Qt::MatchExactly);
  return found.isEmpty() ? shown.toStdString() : nameOnDisk(found.front());
}

// Clears both the selection and the current item so that selectedFile is empty when the name is
// empty or not listed.
void WordListBrowser::selectFile(const QString& name) {
  files_->clearSelection();
  files_->setCurrentItem(nullptr);
  if (name.isEmpty()) return;
  const auto found = files_->findItems(name, Qt::MatchExactly);
  if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

// On an unreadable folder, folder_ stays as it was and the drive list is reset to match it.
bool WordListBrowser::showFolder(const fs::path& folder) {
  if (!isReadableFolder(folder)) {
    plat::ui::showMessage(kFolderUnreadableMessage, plat::ui::MessageButtons::Ok, this);
    fillDrives();  // the drive list goes back to the folder shown
    return false;
  }
  // Normalised so that enterFolder's comparison sees the same folder written two ways as equal.
  folder_ = folder.lexically_normal();
  fillDrives();
  fillFolders();
  refreshFiles();
  emit folderChanged();
  return true;
}

// Keeps the selection across the refill by shown name; if that file has gone, nothing stays
// selected.
void WordListBrowser::refreshFiles() {
  const QString selected = selectedFile();
  files_->clear();
  for (const std::string& name : listMatchingFiles(folder_, kWordListPattern)) {
    auto* item = new QListWidgetItem(QString::fromStdString(shownFileName(name)), files_);
    item->setData(kNameOnDiskRole, QByteArray::fromStdString(name));
  }
  selectFile(selected);
}

void WordListBrowser::chooseDrive(int index) {
  // Ignores −1 and any index past the roots that were filled in.
  if (index < 0 || static_cast<size_t>(index) >= roots_.size()) return;
  showFolder(roots_[static_cast<size_t>(index)]);
}

void WordListBrowser::enterFolder(QTreeWidgetItem* item) {
  if (!item) return;
  const fs::path target = item->data(0, kPathRole).toByteArray().toStdString();
  // Double-clicking the folder already shown does nothing: no reload and no folderChanged.
  if (target == folder_) return;
  showFolder(target);
}

}  // namespace wordlist
