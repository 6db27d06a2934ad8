// statistics_dialog.h: File > Statistics...: the record of play as a table.
#pragma once

#include <QDialog>

#include "desktop.h"
#include "session.h"

class QLabel;
class QTableWidget;

// In English; shown as QCoreApplication::translate("Statistics", ...).
inline constexpr const char* STATISTICS_CAPTION = TRANSLATABLE("Statistics", "Statistics");
inline constexpr const char* RESET_STATISTICS_QUESTION = TRANSLATABLE(
    "Statistics", "Reset the statistics?  Every count, best time and the streak start again from nothing.");

// For each kind of puzzle: started, solved, solved without help, and the best and median
// times of those; below, the current streak. Reset Statistics empties the record once the
// player agrees.
class StatisticsDialog final : public QDialog {
    Q_OBJECT

public:
    StatisticsDialog(PlaySession& session, Desktop& desktop, QWidget* parent);

    QTableWidget* Table() const { return table_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    // Sizes the table so that every row and column is in view.
    void FitTable();
    void AskToReset();

    PlaySession& session_;
    Desktop& desktop_;
    QTableWidget* table_ = nullptr;
    QLabel* streak_ = nullptr;
};
