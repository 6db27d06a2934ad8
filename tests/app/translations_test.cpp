// translations_test.cpp: the window in the player's language: English where no catalogue
// fits, German and the pseudo-locale loaded in-process, and every text fitting its control.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "about_box.h"
#include "command_line.h"
#include "commands.h"
#include "controls.h"
#include "explain_command.h"
#include "explain_text.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grid_dialog.h"
#include "grid_text.h"
#include "practice.h"
#include "print_dialogs.h"
#include "qt_desktop.h"
#include "rating.h"
#include "shown_grid.h"
#include "statistics_dialog.h"
#include "translation.h"
#include "translations.h"

namespace {

// Installs the catalogues of the languages before anything else of the fixture is made, so
// that the game's first status is made in that language too, and English again afterwards.
class LanguageInstalled {
public:
    explicit LanguageInstalled(const QStringList& languages) : loaded_(InstallTranslations(languages)) {}
    ~LanguageInstalled() { RemoveTranslations(); }
    LanguageInstalled(const LanguageInstalled&) = delete;
    LanguageInstalled& operator=(const LanguageInstalled&) = delete;
    const QString& Loaded() const { return loaded_; }

private:
    QString loaded_;
};

// A real click where the user would click the control, after checking that it is there.
void ClickAt(QWidget* window, QWidget* control)
{
    const QPoint centre = control->mapTo(window, control->rect().center());
    ASSERT_EQ(window->childAt(centre), control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The texts of the buttons of the first message box shown while ask runs; the box is closed
// with Esc.
QStringList BoxButtons(const std::function<void()>& ask)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll.stop();
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(10);
    ask();
    return texts;
}

struct LanguageCase {
    const char* name;
    QStringList languages; // the desktop's, most wanted first
    const char* loaded;    // the catalogue's language; empty for English
    const char* welcome;   // the status line at start
    const char* fileMenu;
    const char* pencilModeOn; // the status after a click on Pencil Mode
    const char* cancel;       // the close question's Cancel button
};

void PrintTo(const LanguageCase& test, std::ostream* out) { *out << test.name; }

class LanguageShown : public testing::TestWithParam<LanguageCase> {
protected:
    LanguageInstalled language{GetParam().languages};
    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session{clock, clock, desktop};
    GridDialog window{session, desktop};
};

// The program's English, byte for byte, where no catalogue is loaded: no translator at all is
// installed, so the engine's texts are its own; German where the desktop asks for it.
TEST_P(LanguageShown, InTheStatusLineTheMenusAndTheBoxes)
{
    const LanguageCase& test = GetParam();
    EXPECT_EQ(language.Loaded().toStdString(), test.loaded);
    EXPECT_EQ(TranslatorInstalled(), *test.loaded != '\0');
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* status = qobject_cast<QLabel*>(window.Control(CTL_STATUS));
    EXPECT_EQ(status->text().toStdString(), test.welcome);
    EXPECT_EQ(window.menuBar()->actions().value(0)->text().toStdString(), test.fileMenu);
    ClickAt(&window, window.Control(CTL_PENCIL_MODE));
    EXPECT_EQ(status->text().toStdString(), test.pencilModeOn);
    QtDesktop boxes;
    boxes.SetOwner(&window);
    const QStringList buttons = BoxButtons([&] {
        boxes.AskBeforeClosing(Translate("Files", CLOSE_CAPTION), Translate("Files", CLOSE_QUESTION));
    });
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(test.cancel)))
        << buttons.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageShown,
    testing::Values(
        LanguageCase{"CLocale", QLocale::c().uiLanguages(), "", WELCOME_MESSAGE, "&File",
                     PENCIL_MODE_ON_MESSAGE, "Cancel"},
        LanguageCase{
            "Posix", {QStringLiteral("C")}, "", WELCOME_MESSAGE, "&File", PENCIL_MODE_ON_MESSAGE, "Cancel"},
        LanguageCase{"EnglishBeforeGerman",
                     {QStringLiteral("en-GB"), QStringLiteral("de-DE")},
                     "",
                     WELCOME_MESSAGE,
                     "&File",
                     PENCIL_MODE_ON_MESSAGE,
                     "Cancel"},
        LanguageCase{"NoCatalogue",
                     {QStringLiteral("tlh")},
                     "",
                     WELCOME_MESSAGE,
                     "&File",
                     PENCIL_MODE_ON_MESSAGE,
                     "Cancel"},
        LanguageCase{
            "German",
            {QStringLiteral("de-DE")},
            "de",
            "Für ein neues Spiel wählen Sie Datei > Neues Rätsel.  Oder geben Sie eigene Zahlen ein und "
            "drücken Sie LÖSEN.  TIPP hilft weiter (ein Feld nach dem anderen).",
            "&Datei",
            "Notizmodus ist an: Die Zifferntasten setzen Notizen.",
            "Abbrechen"},
        LanguageCase{
            "GermanAfterOneWithout",
            {QStringLiteral("tlh"), QStringLiteral("de-AT")},
            "de",
            "Für ein neues Spiel wählen Sie Datei > Neues Rätsel.  Oder geben Sie eigene Zahlen ein und "
            "drücken Sie LÖSEN.  TIPP hilft weiter (ein Feld nach dem anderen).",
            "&Datei",
            "Notizmodus ist an: Die Zifferntasten setzen Notizen.",
            "Abbrechen"},
        // The catalogue of a language and region, found from the languages a Chinese desktop gives.
        LanguageCase{"SimplifiedChinese", QLocale(QLocale::Chinese, QLocale::China).uiLanguages(), "zh_CN",
                     "要开始新游戏，请选择“文件 > 新题目”。也可以输入自己的数字，然后按“求解”得出答案。"
                     "按“提示”获得帮助（每次一格）。",
                     "文件(&F)", "笔记模式已开启：数字键用来记笔记。", "取消"}),
    [](const auto& test) { return test.param.name; });

// A language as another country speaks it stands in for one without a catalogue of its own;
// Chinese in the other script, and the pseudo-locale for English, never do.
TEST(DesktopLanguage, FallsBackToTheLanguageOfAnotherCountry)
{
    EXPECT_EQ(LanguageInstalled({QStringLiteral("pt-PT")}).Loaded(), QStringLiteral("pt_BR"));
    EXPECT_EQ(LanguageInstalled({QStringLiteral("pt")}).Loaded(), QStringLiteral("pt_BR"));
    EXPECT_EQ(LanguageInstalled({QStringLiteral("zh-TW")}).Loaded(), QString());
    EXPECT_EQ(LanguageInstalled({QStringLiteral("en-AU")}).Loaded(), QString());
}

// The engine's composed texts in German: counts with their plural forms, and the parts of a
// sentence where German puts them.
TEST(GermanEngineTexts, CountsAndPartsInPlace)
{
    const LanguageInstalled german({QStringLiteral("de")});
    ASSERT_EQ(german.Loaded(), QStringLiteral("de"));
    EXPECT_EQ(LiveMessage(1, 0), "1 Feld übrig.");
    EXPECT_EQ(LiveMessage(12, 3), "3 Felder im Konflikt.  12 Felder übrig.");
    EXPECT_EQ(LiveMessage(0, 1), "Das Gitter ist voll, aber 1 Feld steht im Konflikt.");
    EXPECT_EQ(HintMessage(3, 7),
              "Ein Tipp wurde gegeben bei  (Spalte 3, Zeile 7).  TIPP gibt einen weiteren, "
              "LÖSEN löst das ganze Sudoku.");
    EXPECT_EQ(ClockSpokenText(3725), "Spielzeit 1 Stunde 2 Minuten 5 Sekunden");
    EXPECT_EQ(SolvedMessage(252), "Gelöst in 4 min 12 s.  Ein weiteres gibt es unter Datei > Neues Rätsel.");
    CellSet cells;
    for (const int cell : {0, 1, 2, 3, 4, 5, 6, 7})
        cells.set(cell);
    EXPECT_EQ(CellNames(cells), "Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3; Zeile 1, Spalte 4; "
                                "Zeile 1, Spalte 5; Zeile 1, Spalte 6 und 2 weitere Felder");
    // Explain on a solved grid, and on one with two solutions, where it has no step to find.
    EXPECT_EQ(ExplainNextStep(ShownFromText(FIRST_SOLUTION)).first, Translate("Explain", SOLVED_TEXT));
    EXPECT_NE(Translate("Explain", SOLVED_TEXT), SOLVED_TEXT);
    EXPECT_NE(ExplainNextStep(ShownFromText(std::string(81, '.'))).first.find("TIPP"), std::string::npos);
}

// Russian counts take one of three forms: 1 and 21, 2 to 4 and 22, 5 to 20 and 11 to 14.
TEST(RussianEngineTexts, CountsInTheirThreeForms)
{
    const LanguageInstalled russian({QStringLiteral("ru-RU")});
    ASSERT_EQ(russian.Loaded(), QStringLiteral("ru"));
    EXPECT_EQ(LiveMessage(21, 0), "Осталась 21 клетка.");
    EXPECT_EQ(LiveMessage(3, 0), "Осталось 3 клетки.");
    EXPECT_EQ(LiveMessage(12, 22), "22 клетки в конфликте.  Осталось 12 клеток.");
    EXPECT_EQ(LiveMessage(0, 11), "Сетка заполнена, но 11 клеток в конфликте.");
    EXPECT_EQ(ClockSpokenText(3725), "Время игры: 1 час 2 минуты 5 секунд");
    EXPECT_EQ(ClockSpokenText(5 * 3600 + 21 * 60 + 14), "Время игры: 5 часов 21 минута 14 секунд");
}

// The help in German, Qt's own lines too, read from Qt's catalogue only when an option is given;
// the refusal of two files with its count.
TEST(GermanCommandLine, HelpAndRefusal)
{
    const LanguageInstalled german({QStringLiteral("de-DE")});
    const CommandLine help = ReadCommandLine({QStringLiteral("cellwright"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* line : {"Sudoku-Rätsel spielen, lösen und erstellen.", "[Datei]",
                             "Zeigt Hilfe zu den Kommandozeilenoptionen an."})
        EXPECT_TRUE(help.output.contains(QString::fromUtf8(line))) << line << "\n"
                                                                   << help.output.toStdString();
    const CommandLine two =
        ReadCommandLine({QStringLiteral("cellwright"), QStringLiteral("a.skg"), QStringLiteral("b.skg")});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(two.output.toStdString(), "cellwright: bitte nur eine Datei auf einmal; 2 wurden angegeben.\n");
}

// --- Every text fits its control, in German and in the pseudo-locale ---

struct FitCase {
    const char* name;
    const char* language;
};

void PrintTo(const FitCase& test, std::ostream* out) { *out << test.name; }

// Where the screenshots go when CELLWRIGHT_SCREENSHOTS names a folder.
void Keep(QWidget* widget, const char* language, const char* what)
{
    const QString folder = qEnvironmentVariable("CELLWRIGHT_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(
        QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(language), QLatin1String(what))));
}

// The text a button shows, measured as the user sees it: without the '&' of its access key.
int ShownWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

// A button: its text on one line within its frame, at no less than three fifths of the font
// of the window.
void ExpectButtonFits(const QPushButton* button, const QFont& windowFont)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    EXPECT_LE(ShownWidth(button->font(), button->text()), button->width() - 2 * frame)
        << button->text().toStdString();
    EXPECT_GE(button->font().pointSizeF(), windowFont.pointSizeF() * 0.6 - 0.01)
        << button->text().toStdString();
}

// The room a wrapping label's text takes, wrapped at its width.
QRect LabelLaidOut(const QLabel* label)
{
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap, label->text());
}

bool LabelHeightFits(const QLabel* label)
{
    return LabelLaidOut(label).height() <= label->contentsRect().height();
}

// A wrapping label: its text, wrapped at its width, within its height, no word wider than it.
void ExpectLabelFits(const QLabel* label)
{
    const QRect inside = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, inside.width(), 100000), Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.height(), inside.height()) << label->text().toStdString();
    EXPECT_LE(needed.width(), inside.width()) << label->text().toStdString();
}

// Under the pseudo-locale every text with letters comes from a catalogue: it has accents.
void ExpectTranslated(const FitCase& test, const QString& text)
{
    if (std::string_view(test.language) != "en_XA")
        return;
    const bool letters = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetter(); });
    const bool accented = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0x7F; });
    EXPECT_TRUE(!letters || accented || text.startsWith(QLatin1String("Cellwright"))) << text.toStdString();
}

// Every character of the text drawn with a glyph of an installed font, none as the empty box
// that stands for a character no font has.
void ExpectDrawable(const QFont& font, const QString& text)
{
    QTextLayout layout(QString(text).remove(QLatin1Char('&')), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0U) << text.toStdString() << " in " << run.rawFont().familyName().toStdString();
}

// Within a menu no two items share an access key, so that each key reaches its own item.
void ExpectAccessKeysApart(const QMenu* menu)
{
    std::map<QChar, QString> taken;
    for (const QAction* item : menu->actions()) {
        const QString text = item->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QChar key = text[at + 1].toLower();
        const auto [place, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << place->second.toStdString() << " share '"
                           << QString(key).toStdString() << "'";
        if (item->menu() != nullptr)
            ExpectAccessKeysApart(item->menu());
    }
}

// Explain's longest texts in the language installed: for each technique, its longest first
// and second press met pressing every practice puzzle to its end from all its pencil marks;
// and the longest rating.
std::map<std::pair<int, int>, std::string> LongestExplainTexts()
{
    std::map<std::pair<int, int>, std::string> longest;
    const auto keep = [&longest](int kind, int press, std::string text) {
        std::string& kept = longest[{kind, press}];
        if (QString::fromStdString(text).size() > QString::fromStdString(kept).size())
            kept = std::move(text);
    };
    for (int technique = 0; technique < TECHNIQUE_COUNT; ++technique) {
        for (int index = 0; index < PracticePoolSize(static_cast<Technique>(technique)); ++index) {
            GameCells shown = ShownWithAllMarks(PracticePoolPuzzle(static_cast<Technique>(technique), index));
            for (Explanation told = ExplainNextStep(shown); told.finding == Finding::Step;
                 told = ExplainNextStep(shown)) {
                keep(static_cast<int>(told.step->technique), 1, told.first);
                keep(static_cast<int>(told.step->technique), 2, SecondPressText(told));
                ApplyThirdPress(shown, told);
            }
        }
    }
    PuzzleRating rating;
    rating.solutions = 1;
    rating.rated = true;
    rating.tenths = 88;
    rating.hardest = Technique::AlternatingChain;
    rating.grade = Grade::Extreme;
    rating.steps = 52;
    longest[{TECHNIQUE_COUNT, 1}] = RatingText(rating);
    return longest;
}

class TextsFit : public testing::TestWithParam<FitCase> {
protected:
    LanguageInstalled language{{QString::fromLatin1(GetParam().language)}};
    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session{clock, clock, desktop};
    GridDialog window{session, desktop};
};

TEST_P(TextsFit, InTheWindowItsMenusAndDialogs)
{
    const FitCase& test = GetParam();
    ASSERT_EQ(language.Loaded().toStdString(), test.language);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QFont windowFont = window.font();
    Keep(&window, test.language, "window");

    // The buttons, the frames' titles and the status line of the window.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        ExpectButtonFits(button, windowFont);
        ExpectDrawable(button->font(), button->text());
        ExpectTranslated(test, button->text());
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 16)
            << frame->title().toStdString();
        ExpectTranslated(test, frame->title());
    }
    auto* status = qobject_cast<QLabel*>(window.Control(CTL_STATUS));
    // Every kind of status: the longest messages of each command, and composed ones.
    std::vector<std::string> statuses = {
        Translate("Status", WELCOME_MESSAGE),
        Translate("Status", NO_SOLUTION_MESSAGE),
        Translate("Status", NO_HINT_NEEDED_MESSAGE),
        Translate("Status", NOTHING_TO_RESTART_MESSAGE),
        Translate("Status", PENCIL_MODE_ON_MESSAGE),
        Translate("Status", PAUSED_MESSAGE),
        HintMessage(9, 9),
        NewGameMessage(45),
        SolvedBestMessage(3599, Translate("Grades", "Expert")),
        WelcomeBackMessage(session.GameNow()),
    };
    for (const std::string& text : statuses) {
        session.Say(text);
        ASSERT_EQ(status->text().toStdString(), text);
        // As it is drawn.
        status->repaint();
        ExpectLabelFits(status);
        EXPECT_GE(status->font().pointSizeF(), windowFont.pointSizeF() * 0.6 - 0.01) << text;
        ExpectDrawable(status->font(), status->text());
        ExpectTranslated(test, status->text());
    }
    // Explain's longest texts of each kind: no word wider than the status line, and, in a real
    // language, within it wherever the English text of that kind is. The longest texts of
    // the rarer techniques, which name a dozen cells, fill the status line in English, and
    // some overflow it; so a text 40% longer has no room for its last lines, and the
    // pseudo-locale is held to no word cut.
    const bool pseudo = std::string_view(test.language) == "en_XA";
    RemoveTranslations();
    const std::map<std::pair<int, int>, std::string> english = LongestExplainTexts();
    ASSERT_EQ(InstallTranslations({QString::fromLatin1(test.language)}).toStdString(), test.language);
    const std::map<std::pair<int, int>, std::string> explained = LongestExplainTexts();
    ASSERT_EQ(explained.size(), english.size());
    ASSERT_GT(explained.size(), 2u * (TECHNIQUE_COUNT - 3));
    const std::string* longest = nullptr;
    for (const auto& [kind, text] : explained) {
        session.Say(english.at(kind));
        status->repaint();
        const bool englishFits = LabelHeightFits(status);
        session.Say(text);
        ASSERT_EQ(status->text().toStdString(), text);
        status->repaint();
        EXPECT_LE(LabelLaidOut(status).width(), status->contentsRect().width()) << text;
        if (englishFits && !pseudo) {
            EXPECT_TRUE(LabelHeightFits(status)) << text;
        }
        EXPECT_GE(status->font().pointSizeF(), windowFont.pointSizeF() * 0.6 - 0.01) << text;
        ExpectTranslated(test, status->text());
        if (LabelHeightFits(status) && (longest == nullptr || text.size() > longest->size()))
            longest = &text;
    }
    ASSERT_NE(longest, nullptr);
    session.Say(*longest);
    status->repaint();
    Keep(&window, test.language, "explain");

    // The menu bar's titles all in the bar, none pushed into its overflow; every menu within
    // the screen, so that Qt cuts no item.
    const QRect screen = window.screen()->availableGeometry();
    QMenuBar* bar = window.menuBar();
    for (QAction* menu : bar->actions()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
        ExpectTranslated(test, menu->text());
        QMenu* items = menu->menu();
        ASSERT_NE(items, nullptr);
        ExpectAccessKeysApart(items);
        EXPECT_LE(items->sizeHint().width(), screen.width()) << menu->text().toStdString();
        for (QAction* item : items->actions()) {
            if (item->isSeparator())
                continue;
            ExpectDrawable(items->font(), item->text());
            ExpectTranslated(test, item->text());
            if (item->menu() != nullptr)
                for (QAction* inner : item->menu()->actions())
                    if (!inner->isSeparator())
                        ExpectTranslated(test, inner->text());
        }
    }
    QMenu* edit = bar->actions().value(1)->menu();
    edit->popup(window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    for (QAction* item : edit->actions()) {
        if (item->isSeparator())
            continue;
        EXPECT_GE(edit->actionGeometry(item).width(), ShownWidth(edit->font(), item->text()))
            << item->text().toStdString();
    }
    Keep(edit, test.language, "edit-menu");
    edit->hide();

    // The About box.
    AboutBox about(&window);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (QPushButton* button : about.findChildren<QPushButton*>())
        ExpectButtonFits(button, about.font());
    for (const QLabel* label : about.findChildren<QLabel*>())
        if (label->wordWrap())
            ExpectLabelFits(label);
    ExpectTranslated(test, about.windowTitle());
    Keep(&about, test.language, "about");
    about.hide();

    // Statistics and Print Puzzles size themselves: every control gets the room it asks for.
    StatisticsDialog statistics(session, desktop, &window);
    PrintPuzzlesDialog puzzles(&window, SheetRequest{});
    for (QDialog* dialog : {static_cast<QDialog*>(&statistics), static_cast<QDialog*>(&puzzles)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_LE(dialog->width(), screen.width());
        ExpectTranslated(test, dialog->windowTitle());
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!control->isVisible() || qobject_cast<const QAbstractScrollArea*>(control->parentWidget()))
                continue;
            if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)) {
                EXPECT_GE(control->width(), control->sizeHint().width())
                    << control->metaObject()->className();
            }
            if (const auto* label = qobject_cast<const QLabel*>(control))
                ExpectTranslated(test, label->text());
            // Close and the like are Qt's own, and Qt has no pseudo-locale.
            const auto* box = qobject_cast<const QDialogButtonBox*>(control->parentWidget());
            const auto* button = qobject_cast<const QAbstractButton*>(control);
            if (button != nullptr && (box == nullptr || box->standardButton(const_cast<QAbstractButton*>(
                                                            button)) == QDialogButtonBox::NoButton))
                ExpectTranslated(test, button->text());
        }
        if (dialog == &statistics) {
            // The whole table in view: a scroll bar means a column or a row is cut.
            EXPECT_FALSE(statistics.Table()->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(statistics.Table()->verticalScrollBar()->isVisible());
        }
        Keep(dialog, test.language, dialog == &puzzles ? "print-puzzles" : "statistics");
        dialog->hide();
    }
    QHeaderView* header = statistics.Table()->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString title = statistics.Table()->horizontalHeaderItem(column)->text();
        EXPECT_GE(header->sectionSize(column), QFontMetrics(header->font()).horizontalAdvance(title))
            << title.toStdString();
        ExpectTranslated(test, title);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit,
                         testing::Values(FitCase{"German", "de"}, FitCase{"French", "fr"},
                                         FitCase{"Spanish", "es"}, FitCase{"Italian", "it"},
                                         FitCase{"Dutch", "nl"}, FitCase{"BrazilianPortuguese", "pt_BR"},
                                         FitCase{"Polish", "pl"}, FitCase{"Russian", "ru"},
                                         FitCase{"Japanese", "ja"}, FitCase{"SimplifiedChinese", "zh_CN"},
                                         FitCase{"PseudoLocale", "en_XA"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
