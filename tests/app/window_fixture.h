// window_fixture.h: a grid window with a fake desktop and a fixed clock.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "cell_edit.h"
#include "fake_desktop.h"
#include "game_support.h"
#include "grid_dialog.h"
#include "solver.h"

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<GridDialog>(session, desktop);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QLineEdit* Cell(int row, int column) const
    {
        return qobject_cast<QLineEdit*>(window->Control(CellId(row, column)));
    }
    // How the cell draws its digit now.
    CellPaint Painted(int row, int column) const
    {
        return qobject_cast<CellEdit*>(window->Control(CellId(row, column)))->Paint();
    }
    // The colour the cell shows on screen beside its digit.
    QColor BackgroundShown(int row, int column) const
    {
        QLineEdit* cell = Cell(row, column);
        return cell->grab().toImage().pixelColor(cell->width() / 5, cell->height() / 2);
    }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(window->Control(id)); }
    QString Status() const { return qobject_cast<QLabel*>(window->Control(CTL_STATUS))->text(); }

    // Types an 81-character grid into the cells as keystrokes; '.' empties a cell.
    void TypeGrid(std::string_view text)
    {
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            QLineEdit* edit = Cell(cell / 9, cell % 9);
            const char ch = text[static_cast<std::size_t>(cell)];
            if (ch == '.')
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, QString(QChar::fromLatin1(ch)));
        }
    }

    // The cells as 81 characters, '.' for a cell that shows no single digit.
    std::string Shown() const
    {
        std::string shown;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const QString text = Cell(cell / 9, cell % 9)->text();
            shown += text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9')
                         ? static_cast<char>(text[0].toLatin1())
                         : '.';
        }
        return shown;
    }

    // Sets up a position as no command does, in one step that the undo stack does not keep.
    void Change(const std::function<void(Game&)>& operation)
    {
        session.Apply("Test", [&](Game& changed) {
            operation(changed);
            return true;
        });
    }

    // The solution of the clues shown, which every test puzzle has.
    CellGrid Solution() const
    {
        CellGrid solution = GridOfClues(game.Cells());
        EXPECT_TRUE(SolveGrid(solution));
        return solution;
    }

    FixedClock clock{1766052000};
    FakeDesktop desktop;
    PlaySession session{clock, clock, desktop};
    const Game& game = session.GameNow();
    std::unique_ptr<GridDialog> window;
};
