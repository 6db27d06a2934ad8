// translation_test.cpp: the engine's translator seam: English by default, an installed
// translator asked with the context, source, disambiguation and count, and the argument filler.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game.h"
#include "translation.h"

namespace {

struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
};

void PrintTo(const FillCase& test, std::ostream* out) { *out << test.name; }

class FillArgumentsTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillArgumentsTest, FillsEachPlaceholderOnce)
{
    const FillCase& test = GetParam();
    std::vector<std::string_view> views(test.arguments.begin(), test.arguments.end());
    std::string filled;
    switch (views.size()) {
    case 0:
        filled = FillArguments(test.text, {});
        break;
    case 1:
        filled = FillArguments(test.text, {views[0]});
        break;
    default:
        filled = FillArguments(test.text, {views[0], views[1]});
        break;
    }
    EXPECT_EQ(filled, test.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FillArgumentsTest,
    testing::Values(FillCase{"InOrder", "row %1, column %2", {"4", "6"}, "row 4, column 6"},
                    FillCase{"Reordered", "%2 and then %1", {"first", "second"}, "second and then first"},
                    FillCase{"Repeated", "%1 is %1", {"x"}, "x is x"},
                    // An argument is put in as it is, never read for placeholders again.
                    FillCase{"ArgumentWithPlaceholder", "%1 then %2", {"%2", "b"}, "%2 then b"},
                    FillCase{"MissingArgumentKept", "%1 of %2", {"3"}, "3 of %2"},
                    FillCase{"OtherPercentKept", "100% of %1, %n and %", {"it"}, "100% of it, %n and %"},
                    FillCase{"Utf8Kept", "„%1“", {"Zeile 1"}, "„Zeile 1“"}),
    [](const auto& test) { return test.param.name; });

// What the fake translator was asked last.
struct Asked {
    std::string context, source, disambiguation;
    int n = -2;
} asked;

std::string Fake(const char* context, const char* source, const char* disambiguation, int n)
{
    asked = {context, source, disambiguation != nullptr ? disambiguation : "", n};
    return std::string("[") + source + "]";
}

class Translator : public testing::Test {
protected:
    void TearDown() override { InstallTranslator(nullptr); }
};

TEST_F(Translator, EnglishWithNoneInstalled)
{
    EXPECT_FALSE(TranslatorInstalled());
    EXPECT_EQ(Translate("Status", "%n cells left.", nullptr, 12), "12 cells left.");
    EXPECT_EQ(Translate("Status", "%n of %n", nullptr, 3), "3 of 3");
    // Without a count %n stays, as Qt leaves it.
    EXPECT_EQ(Translate("Status", "100%n"), "100%n");
    EXPECT_EQ(Translate("Status", WELCOME_MESSAGE), WELCOME_MESSAGE);
}

TEST_F(Translator, InstalledOneIsAskedWithEverything)
{
    InstallTranslator(Fake);
    EXPECT_TRUE(TranslatorInstalled());
    EXPECT_EQ(Translate("Cells", "%1 and %2", "the last of several cells", 4), "[%1 and %2]");
    EXPECT_EQ(asked.context, "Cells");
    EXPECT_EQ(asked.source, "%1 and %2");
    EXPECT_EQ(asked.disambiguation, "the last of several cells");
    EXPECT_EQ(asked.n, 4);
    // The engine's own texts go through it: a count with its plural source, parts filled in.
    EXPECT_EQ(LiveMessage(12, 0), "[%n cells left.]");
    EXPECT_EQ(asked.n, 12);
    EXPECT_EQ(LiveMessage(1, 0), "[%n cell left.]");
    EXPECT_EQ(asked.n, 1);
    InstallTranslator(nullptr);
    EXPECT_EQ(LiveMessage(1, 0), "1 cell left.");
}

} // namespace
