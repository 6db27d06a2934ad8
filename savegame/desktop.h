// desktop.h: what commands need beyond the grid window: file choosers, message boxes,
// the user's browser and files on disk. The program implements it with Qt; tests with fakes.
//
// Strings here are UTF-8, so paths with any characters pass through unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One entry of a file dialog's list of file types.
struct FileFilter {
    std::string description; // "Description (*.ext *.other)", the patterns matched in any letter case
    std::string suffix;      // appended to a name typed without one while this entry is chosen; may be empty
};

struct FileDialogRequest {
    std::string startFolder;         // empty: the dialog's own default
    std::string proposedName;        // shown in the name field
    std::vector<FileFilter> filters; // the first is chosen when the dialog opens
};

struct FileChoice {
    bool accepted = false;
    std::string path;       // the chosen file as an absolute path, when accepted
    std::string folder;     // the folder the dialog showed when it closed, cancelled or not
    std::size_t filter = 0; // the index of the entry chosen in the request's filters
};

// The answers to the question asked before a game in progress is closed.
enum class CloseChoice { Save, Discard, Cancel };

class Desktop {
public:
    virtual ~Desktop() = default;
    // Asks before an existing file is overwritten.
    virtual FileChoice ChooseSaveFile(const FileDialogRequest& request) = 0;
    virtual FileChoice ChooseOpenFile(const FileDialogRequest& request) = 0;
    // A modal message box with an OK button, owned by the grid window.
    virtual void ShowMessage(std::string_view caption, std::string_view text) = 0;
    // Asks question with Save, Discard and Cancel buttons; closing the box is Cancel.
    virtual CloseChoice AskBeforeClosing(std::string_view caption, std::string_view question) = 0;
    // Asks question with Yes and No buttons; true for Yes. Closing the box is No.
    virtual bool AskYesNo(std::string_view caption, std::string_view question) = 0;
    // Hands the address to the user's browser; false when that failed.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Replaces the file with bytes, or leaves any existing file as it was and says why in
    // error. Success means every byte was written, flushed and closed.
    virtual bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) = 0;
    // At most maxBytes from the start of the file into bytes, or false with the reason.
    virtual bool ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                          std::string& error) = 0;
};
