#include "editor/document_commands.h"

#include "editor/document_sequences.h"

namespace zalvon::editor {
namespace {

std::string captionWith(const std::string& fileName) {
    return std::string(kWindowCaption) + " [" + fileName + "]";
}

// Puts the current file name back when the scope ends, unless told to keep the new one.
class FileNameRestored {
  public:
    explicit FileNameRestored(settingsfile::CRir& rir) : rir_(rir), saved_(rir.FileName) {}
    ~FileNameRestored() {
        if (!keep_) rir_.FileName = saved_;
    }
    FileNameRestored(const FileNameRestored&) = delete;
    FileNameRestored& operator=(const FileNameRestored&) = delete;
    void keepNewName() { keep_ = true; }

  private:
    settingsfile::CRir& rir_;
    std::string saved_;
    bool keep_ = false;
};

}  // namespace

std::string DatedFileName(const LocalDate& date) {
    std::string name = "RIR_";
    for (int part : {date.day, date.month, date.year}) {
        const int twoDigits = part % 100;
        name += static_cast<char>('0' + twoDigits / 10);
        name += static_cast<char>('0' + twoDigits % 10);
    }
    return name + ".rir";
}

std::vector<std::string> RemovableDriveCaptions(const std::vector<DriveRoot>& roots) {
    std::vector<std::string> captions;
    for (const DriveRoot& root : roots) {
        // Drive A is the floppy drive, never a place to save to.
        if (root.type == DriveType::Removable && !root.path.empty() && root.path[0] != 'A') {
            captions.push_back(root.path);
        }
    }
    return captions;
}

void DocumentCommands::OpenSettingsFile(const std::string& path) {
    window_.setActivePage(ServicePage::TV);
    window_.setFilterChecked(false);
    LoadSequence(db_, rir_, path);
    // A refused file leaves the previous name in place, and the caption says so.
    window_.setCaption(captionWith(rir_.FileName));
    for (auto control :
         {WindowControl::SaveItem, WindowControl::SaveAsItem, WindowControl::PageControl1,
          WindowControl::FilterItem, WindowControl::TBXSubmenuItem3}) {
        window_.setControlEnabled(control, true);
    }
}

void DocumentCommands::TBXItem1Click() {
    if (const auto path = window_.askOpenPath()) OpenSettingsFile(*path);
}

void DocumentCommands::SaveItemClick() {
    // Without its working buffer the save writes nothing and says nothing.
    save();
}

int DocumentCommands::save() {
    window_.setFilterChecked(false);
    window_.setActivePage(ServicePage::TV);
    return SaveSequence(db_, rir_);
}

void DocumentCommands::SaveAsItemClick() {
    const auto path = window_.askSavePath();
    if (!path) return;
    FileNameRestored previousName(rir_);
    rir_.FileName = *path;
    save();
    previousName.keepNewName();
    window_.setCaption(captionWith(*path));
}

std::vector<std::string> DocumentCommands::TBXSubmenuItem3Popup() {
    return RemovableDriveCaptions(window_.driveRoots());
}

void DocumentCommands::SaveInFleshItemClick(const std::string& caption) {
    const std::string target = caption + DatedFileName(window_.today());
    int result = settingsfile::kRirOk;
    {
        FileNameRestored previousName(rir_);
        rir_.FileName = target;
        result = save();
    }
    // Only a file that was written is announced.
    if (result == settingsfile::kRirOk) window_.showMessage("File is saved in " + target);
}

}  // namespace zalvon::editor
