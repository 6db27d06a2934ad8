// print_dialogs_test.cpp: the print dialogs and the sheets' print job, driven as the user drives
// them: clicks where a control is on screen, and keys.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "game_support.h"
#include "pdf_pages.h"
#include "print_dialogs.h"
#include "print_texts.h"

namespace print_test {

// Runs act on the next modal dialog of type T once it shows, from inside its exec().
template <class T> void WhenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// A click where the user would click the control: at `at` in it (its centre by default), once
// it is checked that the control itself is what the window shows there.
void ClickAt(QWidget* control, QPoint at = QPoint(-1, -1))
{
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible());
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QWidget* window = control->window();
    QWidget* there = window->childAt(control->mapTo(window, at));
    ASSERT_TRUE(there == control || control->isAncestorOf(there))
        << "covered by " << (there == nullptr ? "nothing" : there->metaObject()->className());
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

QString Plain(const char* text) { return QString::fromUtf8(text).remove(QLatin1Char('&')); }

// The child of the type that shows the text, '&' marks aside.
template <class T> T* Showing(QWidget* in, const QString& text)
{
    for (T* child : in->findChildren<T*>())
        if (child->text().remove(QLatin1Char('&')) == text)
            return child;
    return nullptr;
}

// Sets a check box as the user does: a click where it is, if it is not so already.
void SetChecked(QWidget* in, const char* text, bool checked)
{
    QCheckBox* box = Showing<QCheckBox>(in, Plain(text));
    ASSERT_NE(box, nullptr) << text;
    // On the box itself: the widget may be wider than the box and its text.
    if (box->isChecked() != checked)
        ClickAt(box, QPoint(box->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1, box->height() / 2));
    EXPECT_EQ(box->isChecked(), checked) << text;
}

// Opens the print dialog's tab of what the game shows.
void OpenPuzzleTab(QPrintDialog* dialog)
{
    auto* tabs = dialog->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    if (!tabs->isVisible()) {
        QPushButton* more = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Options")))
                more = button;
        ClickAt(more);
    }
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == Plain(PRINT_TAB_TITLE))
            index = i;
    ASSERT_GE(index, 0);
    ClickAt(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
    ASSERT_EQ(tabs->currentIndex(), index);
}

// The known puzzle with a digit of the player's and one cell of pencil marks.
const std::string PLAYED_GAME = WithDigits(std::string(KNOWN), {{2, 'd'}, {5, 'm'}});

class PrintDialogs : public PrintToPdf {};

TEST_F(PrintDialogs, PrintPrintsWhatTheTabChose)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    bool shown = false;
    WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), Plain(PRINT_CAPTION));
        OpenPuzzleTab(dialog);
        SetChecked(dialog, PRINT_FILLED_IN, false);
        SetChecked(dialog, PRINT_PENCIL_MARKS, true);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ASSERT_TRUE(RunPrintDialog(nullptr, GameOf(PLAYED_GAME), QStringLiteral("Hard"), printer.get()));
    ASSERT_TRUE(shown);
    const std::vector<FoundGrid> grids = FindGrids(RenderPage(Pdf(), 1, DPI));
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(ReadBack(CellTexts(ReadWords(Pdf())[0], grids[0])), WithDigits(std::string(KNOWN), {{5, 'm'}}));

    // The next print offers the same choice; Esc prints nothing.
    ASSERT_TRUE(QFile::remove(Pdf()));
    WhenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        OpenPuzzleTab(dialog);
        EXPECT_FALSE(Showing<QCheckBox>(dialog, Plain(PRINT_FILLED_IN))->isChecked());
        EXPECT_TRUE(Showing<QCheckBox>(dialog, Plain(PRINT_PENCIL_MARKS))->isChecked());
        SetChecked(dialog, PRINT_FILLED_IN, true);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunPrintDialog(nullptr, GameOf(PLAYED_GAME), QStringLiteral("Hard"), printer.get()));
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintDialogs, PreviewRedrawsWithTheChoicesBelowIt)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    bool shown = false;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), Plain(PRINT_PREVIEW_CAPTION));
        auto* pages = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pageCount(), 1);
        QCheckBox* marks = Showing<QCheckBox>(dialog, Plain(PRINT_PENCIL_MARKS));
        ASSERT_NE(marks, nullptr);
        QApplication::processEvents();
        const QImage before = pages->grab().toImage();
        SetChecked(dialog, PRINT_PENCIL_MARKS, !marks->isChecked());
        QApplication::processEvents();
        EXPECT_NE(pages->grab().toImage(), before) << "the page is drawn again";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    RunPrintPreviewDialog(nullptr, GameOf(PLAYED_GAME), QStringLiteral("Hard"), printer.get());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

// File > Print Puzzles: count, grade and puzzles a page chosen with keys and clicks, the print
// dialog offering every page, then the job.
TEST_F(PrintDialogs, PrintPuzzlesPrintsTheChoice)
{
    auto printer = PdfPrinter(QLocale(QStringLiteral("en_US")), Pdf());
    const FixedClock clock(FIRST_SECOND);
    bool asked = false;
    bool printDialogShown = false;
    WhenShown<PrintPuzzlesDialog>([&](PrintPuzzlesDialog* dialog) {
        asked = true;
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(dialog->windowTitle(), Plain(PUZZLES_CAPTION));
        auto* count = dialog->findChild<QSpinBox*>();
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->maximum(), 120);
        auto* countText = count->findChild<QLineEdit*>();
        ClickAt(countText);
        QTest::keyClick(countText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(countText, QStringLiteral("5"));
        QTest::keyClick(countText, Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("H")); // Hard
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("2")); // 2 a page
        EXPECT_EQ(dialog->Request().count, 5);
        EXPECT_EQ(dialog->Request().grade, Grade::Hard);
        EXPECT_EQ(dialog->Request().perPage, 2);
        SetChecked(dialog, PUZZLES_SOLUTIONS, true);
        WhenShown<QPrintDialog>([&](QPrintDialog* print) {
            printDialogShown = true;
            EXPECT_EQ(print->minPage(), 1);
            EXPECT_EQ(print->maxPage(), 4); // three of puzzles and one of solutions
            QTest::keyClick(print, Qt::Key_Return);
        });
        ClickAt(Showing<QPushButton>(dialog, Plain(PUZZLES_PRINT_BUTTON)));
    });
    QPointer<PrintPuzzlesJob> job = RunPrintPuzzlesDialog(nullptr, clock, std::move(printer));
    ASSERT_TRUE(asked);
    ASSERT_TRUE(printDialogShown);
    ASSERT_NE(job, nullptr);
    bool finished = false;
    SheetOutcome outcome = SheetOutcome::Failed;
    QObject::connect(job, &PrintPuzzlesJob::Finished, [&](SheetOutcome ended) {
        finished = true;
        outcome = ended;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 120000));
    EXPECT_EQ(outcome, SheetOutcome::Printed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }));

    const std::vector<PdfPage> pages = ReadWords(Pdf());
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NEAR(pages[0].size.width(), 612, 0.5); // Letter
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(FindGrids(RenderPage(Pdf(), page, DPI)).size(), page < 3 ? 2u : 1u) << "page " << page;
    const QString text = LayoutText(Pdf(), 1) + LayoutText(Pdf(), 2) + LayoutText(Pdf(), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("Puzzle 1 \u00b7 Hard \u00b7 second 1766052000")));
    EXPECT_TRUE(text.contains(QStringLiteral("Puzzle 5 \u00b7 Hard \u00b7 second 1766052004")));
}

// The puzzle the progress line says is being made, or 0.
int PuzzleBeingMade(const QProgressDialog* progress)
{
    static const QRegularExpression making(QStringLiteral("^Making puzzle (\\d+) of 120\\.\\.\\.$"));
    const QRegularExpressionMatch match = making.match(progress->labelText());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// While the puzzles are made the window's events go on: the progress line counts up beside the
// window (no modal dialog holds it), and Cancel stops the job and leaves no file.
TEST_F(PrintDialogs, PrintPuzzlesShowsProgressAndCancels)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    QPointer<PrintPuzzlesJob> job =
        new PrintPuzzlesJob(&window, std::move(printer), {120, Grade::Hard, 4, true, FIRST_SECOND});
    bool finished = false;
    SheetOutcome outcome = SheetOutcome::Printed;
    QObject::connect(job, &PrintPuzzlesJob::Finished, [&](SheetOutcome ended) {
        finished = true;
        outcome = ended;
    });
    QProgressDialog* progress = job->Progress();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(progress));
    EXPECT_EQ(progress->windowTitle(), Plain(PUZZLES_CAPTION));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const int first = PuzzleBeingMade(progress);
    EXPECT_GE(first, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return PuzzleBeingMade(progress) > first + 1; }, 60000))
        << progress->labelText().toStdString();
    EXPECT_FALSE(finished);

    ClickAt(Showing<QPushButton>(progress, Plain(PUZZLES_CANCEL_BUTTON)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
    EXPECT_EQ(outcome, SheetOutcome::Cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }));
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintDialogs, PrintPuzzlesEndsWithItsWindow)
{
    auto window = std::make_unique<QWidget>();
    window->show();
    auto printer = PdfPrinter(QLocale(QStringLiteral("de_DE")), Pdf());
    QPointer<PrintPuzzlesJob> job =
        new PrintPuzzlesJob(window.get(), std::move(printer), {120, Grade::Expert, 4, true, FIRST_SECOND});
    QPointer<QProgressDialog> progress = job->Progress();
    QTest::qWait(20);
    window.reset();
    EXPECT_TRUE(job.isNull());
    EXPECT_TRUE(progress.isNull());
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(PrintDialogs, PrintPuzzlesSaysWhenItFails)
{
    QWidget window;
    window.show();
    const QString path = Pdf(QStringLiteral("missing/puzzles.pdf"));
    QString message;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        EXPECT_EQ(box->windowTitle(), Plain(PUZZLES_CAPTION));
        QTest::keyClick(box, Qt::Key_Return);
    });
    QPointer<PrintPuzzlesJob> job = new PrintPuzzlesJob(
        &window, PdfPrinter(QLocale(QStringLiteral("de_DE")), path), {2, Grade::Easy, 4, true, FIRST_SECOND});
    SheetOutcome outcome = SheetOutcome::Printed;
    QObject::connect(job, &PrintPuzzlesJob::Finished, [&](SheetOutcome ended) { outcome = ended; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 60000));
    EXPECT_EQ(outcome, SheetOutcome::Failed);
    EXPECT_EQ(message, QStringLiteral("The puzzles could not be printed to \"%1\".").arg(path));
}

} // namespace print_test
