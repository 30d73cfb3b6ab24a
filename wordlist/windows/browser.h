#pragma once
// The drive, folder and file browser of the word-list windows: `Drive1` (the file system's
// root and mount points), `Dir1` (double click to enter a folder) and `File1` (the matching
// files; a single click chooses one).

#include <QString>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidgetItem;

namespace wordlist {

inline constexpr const char* kFolderUnreadableMessage = "フォルダーを開けませんでした。";

class WordListBrowser : public QWidget {
  Q_OBJECT

 public:
  // Starts at the current folder.
  explicit WordListBrowser(QWidget* parent = nullptr);

  // The data folder: the folder that the folder list shows.
  const std::filesystem::path& folder() const { return folder_; }
  // The name selected in the file list, as the list shows it; empty when none.
  QString selectedFile() const;
  // The same name as the disk holds it (its bytes, which need not be UTF-8); empty when none.
  std::string selectedFileOnDisk() const;
  // The disk's name of a file the list shows as `shown` (the selected one first); a name the
  // list does not show is taken as it is written.
  std::string fileNameOnDisk(const QString& shown) const;
  // Selects `name` in the file list (none when empty or not listed).
  void selectFile(const QString& name);

  // Shows `folder` in the folder and file lists. False, after a message, when it cannot be
  // read; the browser then stays where it was.
  bool showFolder(const std::filesystem::path& folder);
  // Lists the folder's files again.
  void refreshFiles();

  // Child controls: "Drive1", "Dir1", "File1" and the two labels.
  QComboBox* driveList() const { return drives_; }
  QTreeWidget* folderList() const { return folders_; }
  QListWidget* fileList() const { return files_; }

 signals:
  // A file of the file list was clicked; `name` as the list shows it (fileNameOnDisk).
  void fileChosen(const QString& name);
  void folderChanged();

 private:
  void fillDrives();
  void fillFolders();
  void chooseDrive(int index);
  void enterFolder(QTreeWidgetItem* item);

  QComboBox* drives_;
  QTreeWidget* folders_;
  QListWidget* files_;
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace wordlist
