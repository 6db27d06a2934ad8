// qt_desktop.h: file choosers, message boxes, the browser and files on disk, through Qt.
#pragma once

#include <QPointer>
#include <QWidget>

#include "desktop.h"

// How long a message box waits for a window just shown to be placed, to be centred on it.
inline constexpr int PLACING_WAIT_MS = 2000;

class QtDesktop final : public Desktop {
public:
    // Dialogs and message boxes are owned by owner, modal to it.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    FileChoice ChooseSaveFile(const FileDialogRequest& request) override;
    FileChoice ChooseOpenFile(const FileDialogRequest& request) override;
    void ShowMessage(std::string_view caption, std::string_view text) override;
    CloseChoice AskBeforeClosing(std::string_view caption, std::string_view question) override;
    bool AskYesNo(std::string_view caption, std::string_view question) override;
    // Through xdg-open where there is one, else through Qt (browser_opener.h).
    bool OpenUrl(std::string_view url) override;
    bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) override;
    bool ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                  std::string& error) override;

private:
    QPointer<QWidget> owner_;
};
