// clock_pause_test.cpp: the clock in the Options frame and what a screen reader hears of it,
// View > Show Clock, Pause by its button with the grid covered and any key going on,
// minimizing that pauses, and the statistics table.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "controls.h"
#include "statistics_dialog.h"
#include "window_fixture.h"

namespace {

class ClockTest : public WindowTest {
protected:
    ClockView* Clock() const { return qobject_cast<ClockView*>(window->Control(CTL_CLOCK)); }
    QWidget* Cover() const { return window->Control(CTL_COVER); }
    QString AccessibleName(QWidget* widget) const
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // The names a screen reader finds among the grid panel's controls.
    QStringList PanelNames() const
    {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(window->centralWidget());
        QStringList names;
        for (int i = 0; i < panel->childCount(); ++i)
            names << panel->child(i)->text(QAccessible::Name);
        return names;
    }
    void ClickAtCentre(QWidget* widget)
    {
        const QPoint centre = widget->rect().center();
        ASSERT_EQ(window->childAt(widget->mapTo(window.get(), centre)), widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, centre);
    }
    int FirstEmpty() const
    {
        int empty = 0;
        while (game.Digit(empty) != 0)
            ++empty;
        return empty;
    }
};

TEST_F(ClockTest, ShowsTheTimePlayedAndIsReadInWords)
{
    EXPECT_EQ(Clock()->Shown(), QStringLiteral("0:00"));
    window->MenuAction(CMD_NEW_EASY)->trigger();
    clock.seconds += 65;
    const int empty = FirstEmpty();
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(Clock()->Shown(), QStringLiteral("1:05"));
    EXPECT_EQ(AccessibleName(Clock()), QStringLiteral("Time played 1 minute 5 seconds"));
    clock.seconds += 3600;
    QTest::keyClick(Cell(empty / 9, empty % 9), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(Clock()->Shown(), QStringLiteral("1:01:05"));
    EXPECT_EQ(AccessibleName(Clock()), QStringLiteral("Time played 1 hour 1 minute 5 seconds"));
}

TEST_F(ClockTest, ShowClockHidesItAndShowsItAgain)
{
    QAction* item = window->MenuAction(CMD_SHOW_CLOCK);
    ASSERT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(Clock()->isHidden());
    EXPECT_FALSE(window->ClockShown());
    item->trigger();
    EXPECT_FALSE(Clock()->isHidden());
}

// The Pause button covers the grid: its cells are neither seen nor read out, the moves and
// help wait, and any key goes on where the focus was.
TEST_F(ClockTest, PauseCoversTheGridAndAnyKeyGoesOn)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    const int empty = FirstEmpty();
    Cell(empty / 9, empty % 9)->setFocus();
    auto* pause = qobject_cast<QAbstractButton*>(window->Control(CTL_PAUSE));
    ClickAtCentre(pause);
    ASSERT_TRUE(session.Paused());
    EXPECT_TRUE(Cover()->isVisible());
    EXPECT_EQ(AccessibleName(pause), QStringLiteral("Resume"));
    EXPECT_EQ(Status().toStdString(), PAUSED_MESSAGE);
    const QStringList names = PanelNames();
    EXPECT_FALSE(names.contains(QStringLiteral("Row 1, column 1")));
    EXPECT_TRUE(names.contains(QString::fromLatin1(PAUSED_MESSAGE)));
    EXPECT_FALSE(Button(CTL_HINT)->isEnabled());
    EXPECT_FALSE(Button(CTL_SOLVE)->isEnabled());
    EXPECT_FALSE(window->MenuAction(CMD_EXPLAIN)->isEnabled());
    EXPECT_TRUE(window->MenuAction(CMD_PAUSE)->isChecked());
    // Pencil Mode waits too: a click on its toggle changes nothing under the cover.
    QWidget* pencil = window->Control(CTL_PENCIL_MODE);
    EXPECT_FALSE(pencil->isEnabled());
    EXPECT_FALSE(window->MenuAction(CMD_PENCIL_MODE)->isEnabled());
    QTest::mouseClick(pencil, Qt::LeftButton, Qt::NoModifier, pencil->rect().center());
    EXPECT_FALSE(session.PencilMode());
    EXPECT_EQ(Status().toStdString(), PAUSED_MESSAGE);
    const GameCells covered = game.Cells();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_FALSE(session.Paused());
    EXPECT_EQ(game.Cells(), covered) << "the key goes on, and types nothing";
    EXPECT_FALSE(Cover()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Cell(empty / 9, empty % 9));
    EXPECT_TRUE(Button(CTL_HINT)->isEnabled());
    EXPECT_EQ(AccessibleName(pause), QStringLiteral("Pause"));
    // The Pause key, and the button again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
    EXPECT_TRUE(session.Paused());
    ClickAtCentre(pause);
    EXPECT_FALSE(session.Paused());
}

TEST_F(ClockTest, NothingToPauseBeforeAPuzzle)
{
    EXPECT_FALSE(window->Control(CTL_PAUSE)->isEnabled());
    QTest::keyClick(Cell(0, 0), Qt::Key_Pause);
    EXPECT_FALSE(session.Paused());
}

TEST_F(ClockTest, MinimizingPauses)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    EXPECT_TRUE(session.Paused());
    clock.seconds += 100;
    EXPECT_EQ(game.PlayedSeconds(), 0);
    window->showNormal();
    EXPECT_TRUE(Cover()->isVisible()) << "shown again, the grid stays covered until the player goes on";
}

// Time spent in a dialog of the program's (here the statistics, opened from the menu) is
// not time played; the clock goes on once it is closed.
TEST_F(ClockTest, HoldsWhileADialogIsOpen)
{
    window->MenuAction(CMD_NEW_EASY)->trigger();
    clock.seconds += 10;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        clock.seconds += 600;
        qobject_cast<QDialog*>(dialog)->reject();
    });
    window->MenuAction(CMD_STATISTICS)->trigger();
    EXPECT_EQ(game.PlayedSeconds(), 10);
    clock.seconds += 5;
    EXPECT_EQ(game.PlayedSeconds(), 15);
}

TEST_F(ClockTest, StatisticsShowTheRecordAndResetItOnlyWhenAsked)
{
    PlayRecord record;
    CountStarted(record, 2);
    CountStarted(record, 2);
    CountSolved(record, 2, 252, false, LocalDayOf(clock.seconds));
    session.SetRecord(&record);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QTableWidget* table = dialog->Table();
        EXPECT_EQ(table->verticalHeaderItem(1)->text(), QStringLiteral("Medium"));
        EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("4:12"));
        // Every cell in view as the dialog opens, with no scroll bar.
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(table->verticalScrollBar()->isVisible());
        const QRect lastCell =
            table->visualRect(table->model()->index(table->rowCount() - 1, table->columnCount() - 1));
        EXPECT_TRUE(table->viewport()->rect().contains(lastCell));
        auto* reset = dialog->findChild<QAbstractButton*>();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("&Reset Statistics"))
                reset = button;
        desktop.yes = false;
        QTest::mouseClick(reset, Qt::LeftButton);
        EXPECT_EQ(record.kinds[2].started, 2) << "not without the player's yes";
        desktop.yes = true;
        QTest::mouseClick(reset, Qt::LeftButton);
        EXPECT_EQ(record, PlayRecord{});
        EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("0"));
        dialog->reject();
    });
    window->MenuAction(CMD_STATISTICS)->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(desktop.questions.size(), 2u);
    EXPECT_EQ(desktop.questions[0].second, RESET_STATISTICS_QUESTION);
    session.SetRecord(nullptr);
}

} // namespace
