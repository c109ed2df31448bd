#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tui/commands.h"
#include "tui/dialog.h"

namespace tui {

class TButton;
class TFileInfoPane;
class TFileList;
class TInputLine;

// Options of TFileDialog: which button accepts a choice. With neither, the
// dialog shows an Open button all the same: it always needs one.
inline constexpr uint16_t fdOKButton = 0x0001;    // "O~K~", ends with cmOK
inline constexpr uint16_t fdOpenButton = 0x0002;  // "~O~pen", ends with cmFileOpen

// The Open button's command, cmFileOpen, is what ExecView returns after it.

// A dialog that chooses a file, 50 x 18, centred. From the top: the name
// line with its label and its history button, the list of the directory
// (the files matching the wildcard, then "..", then the subdirectories), the
// accept and Cancel buttons at the right, and two lines telling the
// directory listed and the current entry's size and date.
//
// It opens on the current directory with the focus on the name line, which
// holds the wildcard, selected, so that typing replaces it. Focusing an entry
// of the list puts it into the name line (directories with a trailing "/").
// Enter, Open, OK or a double click act on the name line's text, taken
// relative to the directory listed unless it is absolute: a directory is
// listed (the name line gets the wildcard back), a last part with * or ?
// that names nothing there lists its directory by it, and anything else is
// the choice, provided its directory exists (a file that does not exist yet
// is the caller's to report). So an entry of the list, or a name typed
// exactly, always opens, "what?.csv" and "team[1].csv" included. A choice ends the dialog and goes
// first into the history list of the dialog's number. Cancel, Esc and the close box end it with
// cmCancel. The dialog never changes the process's current directory.
class TFileDialog : public TDialog {
  public:
    TFileDialog(std::string wildCard, std::string title, std::string inputName, uint16_t options,
                int historyId);

    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;

    // The choice: an absolute, normalised path ("" until a choice is made).
    std::string GetFileName() const { return FileName; }

    // Lists dir (absolute) by the wildcard in use.
    void ReadDirectory(const std::filesystem::path& dir);

    std::filesystem::path Directory;
    std::string WildCard;
    int HistoryId;
    TInputLine* NameLine = nullptr;
    TFileList* FileList = nullptr;
    TFileInfoPane* InfoPane = nullptr;

  private:
    // Acts on the name line's text; true when it is the choice.
    bool Accept(const std::string& request);
    // Puts the list's current entry into the name line, unless the user is
    // typing there.
    void ShowEntry();

    std::string FileName;
};

}  // namespace tui
