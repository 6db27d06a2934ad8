// translation.cpp: the installed translator and the argument filler.
#include "translation.h"

#include <atomic>

namespace {

// Written once at start-up, read from any thread that makes a text.
std::atomic<Translator> installed{nullptr};

} // namespace

void InstallTranslator(Translator translator) { installed.store(translator); }

bool TranslatorInstalled() { return installed.load() != nullptr; }

std::string Translate(const char* context, const char* source, const char* disambiguation, int n)
{
    if (const Translator translator = installed.load())
        return translator(context, source, disambiguation, n);
    std::string text = source;
    if (n < 0)
        return text;
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

std::string JoinSentences(const std::string& first, const std::string& second)
{
    return FillArguments(Translate("Status", "%1  %2", "two sentences one after the other"), {first, second});
}

std::string FillArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            filled += *(arguments.begin() + index);
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}
