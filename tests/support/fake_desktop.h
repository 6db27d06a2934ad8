// fake_desktop.h: file choosers, message boxes, browser and disk that answer as a test says.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop.h"

class FakeDesktop : public Desktop {
public:
    FileChoice ChooseSaveFile(const FileDialogRequest& request) override { return Choose(request, true); }
    FileChoice ChooseOpenFile(const FileDialogRequest& request) override { return Choose(request, false); }

    void ShowMessage(std::string_view caption, std::string_view text) override
    {
        messages.emplace_back(std::string(caption), std::string(text));
    }

    CloseChoice AskBeforeClosing(std::string_view caption, std::string_view question) override
    {
        questions.emplace_back(std::string(caption), std::string(question));
        if (!closeAnswers.empty()) {
            const CloseChoice answer = closeAnswers.front();
            closeAnswers.pop_front();
            return answer;
        }
        return closeChoice;
    }

    bool AskYesNo(std::string_view caption, std::string_view question) override
    {
        questions.emplace_back(std::string(caption), std::string(question));
        return yes;
    }

    bool OpenUrl(std::string_view url) override
    {
        openedUrls.emplace_back(url);
        return browserWorks;
    }

    bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) override
    {
        if (writeError) {
            error = *writeError;
            return false;
        }
        files[path] = std::string(bytes);
        return true;
    }

    bool ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                  std::string& error) override
    {
        readLimits.push_back(maxBytes);
        const auto found = files.find(path);
        if (found == files.end()) {
            error = "No such file or directory";
            return false;
        }
        bytes = found->second.substr(0, maxBytes);
        return true;
    }

    // What the next file dialog answers: a path, or nothing for Cancel, and the index of the
    // file type chosen in its list.
    std::optional<std::string> nextChoice;
    std::size_t nextFilter = 0;
    std::string nextFolder = "/home/user/games";
    bool browserWorks = true;
    bool yes = false; // what AskYesNo answers
    CloseChoice closeChoice = CloseChoice::Cancel;
    std::deque<CloseChoice> closeAnswers;                       // answered first, in turn, before closeChoice
    std::vector<std::pair<std::string, std::string>> questions; // caption, question
    std::optional<std::string> writeError;

    struct Request {
        bool save;
        FileDialogRequest request;
    };
    std::vector<Request> requests;
    std::vector<std::pair<std::string, std::string>> messages; // caption, text
    std::vector<std::string> openedUrls;
    std::vector<std::size_t> readLimits;
    std::map<std::string, std::string> files;

private:
    FileChoice Choose(const FileDialogRequest& request, bool save)
    {
        requests.push_back({save, request});
        FileChoice choice;
        choice.folder = nextFolder;
        choice.filter = nextFilter;
        if (nextChoice) {
            choice.accepted = true;
            choice.path = *nextChoice;
        }
        return choice;
    }
};
