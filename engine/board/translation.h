// translation.h: the one door through which the engine's texts reach the player's language.
//
// The engine knows no Qt: its texts are English templates, marked so that Qt's lupdate finds
// them (it reads Translate as QCoreApplication::translate and TRANSLATABLE as
// QT_TRANSLATE_NOOP), and the program installs a translator that looks them up in the
// catalogue of the desktop's language. With none installed, as in every engine test, a text
// is its English source. A composed sentence is one template with %1..%9 for its parts, so
// that a translation may reorder them; a text with a count has %n and the count, so that a
// language picks its own plural form.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text defined apart from where it is translated (a table row, a constant); it is the
// text itself. The place that shows it calls Translate with the same context.
#define TRANSLATABLE(context, text) text
// The same for a text with %n, translated with a count.
#define TRANSLATABLE_COUNT(context, text) text

// Looks up source in context (disambiguation tells apart two uses of one English text); n is
// the count a %n stands for, or -1. Returns UTF-8.
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation,
                                   int n);

// Makes translator the one every later Translate asks; null goes back to English.
void InstallTranslator(Translator translator);
// Whether a translator is installed.
bool TranslatorInstalled();

// The text in the player's language: the installed translator's answer, or the English
// source with %n replaced by n when none is installed.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// Two sentences one after the other, as the status line puts them: "3 cells clash.  12 cells
// left."
std::string JoinSentences(const std::string& first, const std::string& second);

// text with %1..%9 replaced by the arguments in order, in one pass: an argument that itself
// holds "%2" stays as it is. A placeholder without an argument, and any other '%', is kept.
std::string FillArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
