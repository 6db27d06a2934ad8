// statistics_dialog.cpp: the table, the streak line and the two buttons.
#include "statistics_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The kinds in the order players think of them: by grade, then every other puzzle.
constexpr int kRows[PUZZLE_KINDS] = {1, 2, 3, 4, 5, 0};

// A negative number of seconds means there is no time to show and becomes a dash; 0 is still a
// time and goes through ClockText.
QString TimeText(std::int64_t seconds)
{
    return seconds < 0 ? QStringLiteral("\u2013") : QString::fromStdString(ClockText(seconds));
}

} // namespace

// Builds the widgets, fills them, then fits the table. Fill writes into table_ and streak_, so
// both must exist by then, and FitTable measures the texts Fill has put in the cells.
StatisticsDialog::StatisticsDialog(PlaySession& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), session_(session), desktop_(desktop)
{
    setWindowTitle(QCoreApplication::translate("Statistics", STATISTICS_CAPTION));
    auto* layout = new QVBoxLayout(this);
    table_ = new QTableWidget(PUZZLE_KINDS, 5, this);
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("Statistics", "Started"),
                                       QCoreApplication::translate("Statistics", "Solved"),
                                       QCoreApplication::translate("Statistics", "Without help"),
                                       QCoreApplication::translate("Statistics", "Best time"),
                                       QCoreApplication::translate("Statistics", "Median time")});
    QStringList kinds;
    // Follows kRows just as Fill does, so reordering kRows moves a row's name and its figures
    // together.
    for (const int kind : kRows)
        kinds << QCoreApplication::translate("Grades", KindName(kind));
    table_->setVerticalHeaderLabels(kinds);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setAccessibleName(
        QCoreApplication::translate("Statistics", "Puzzles started and solved, and times, by kind"));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_);
    streak_ = new QLabel(this);
    layout->addWidget(streak_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* reset = buttons->addButton(QCoreApplication::translate("Statistics", "&Reset Statistics"),
                                            QDialogButtonBox::ResetRole);
    // A button of ResetRole does not close the dialog, so it has a connection of its own; Close
    // has the reject role and arrives as rejected.
    connect(reset, &QPushButton::clicked, this, &StatisticsDialog::AskToReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Fill();
    FitTable();
}

void StatisticsDialog::showEvent(QShowEvent* event)
{
    // The style and fonts the dialog is drawn with are settled once it is polished, just
    // before it shows: the headers' sizes before then can be short of what they will be.
    FitTable();
    QDialog::showEvent(event);
}

void StatisticsDialog::FitTable()
{
    // Every column and row in view, with no scroll bar.
    table_->resizeColumnsToContents();
    // The larger of the header's present width and its hint counts, as a header not yet laid out
    // can be too narrow. With a header of 80, columns of 300 together and a frame of 1, the width
    // is 80 + 300 + 2 + 2 = 384.
    const int width =
        std::max(table_->verticalHeader()->width(), table_->verticalHeader()->sizeHint().width()) +
        table_->horizontalHeader()->length() + 2 * table_->frameWidth() + 2;
    const int height =
        std::max(table_->horizontalHeader()->height(), table_->horizontalHeader()->sizeHint().height()) +
        table_->verticalHeader()->length() + 2 * table_->frameWidth() + 2;
    // The minimum keeps the layout from squeezing the table until it scrolls, and sizeHint takes
    // it into account.
    table_->setMinimumSize(width, height);
    resize(sizeHint());
}

// Runs at construction and again after a reset; setItem deletes the item it replaces, so refilling
// leaks nothing.
void StatisticsDialog::Fill()
{
    // Shown when the session has no record. It is static because record refers to it rather than
    // copying it.
    static const PlayRecord none;
    const PlayRecord& record = session_.Record() != nullptr ? *session_.Record() : none;
    for (int row = 0; row < PUZZLE_KINDS; ++row) {
        // Row 0 reads kinds[1] and the last row, 5, reads kinds[0].
        const KindRecord& kind = record.kinds[static_cast<std::size_t>(kRows[row])];
        const QString cells[] = {QString::number(kind.started), QString::number(kind.solved),
                                 QString::number(kind.solvedUnhelped), TimeText(BestSeconds(kind)),
                                 TimeText(MedianSeconds(kind))};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, item);
        }
    }
    // Today comes from the session's calendar, in local days, so the streak follows the clock the
    // session uses.
    const int streak = CurrentStreak(record, LocalDayOf(session_.Calendar().Seconds()));
    // Passing streak as the number lets a catalogue choose its plural form. Without a catalogue Qt
    // only replaces %n, hence the separate English text for one day.
    streak_->setText(
        streak == 0
            ? QCoreApplication::translate("Statistics", "No streak yet: solve a puzzle today to begin one.")
        : streak == 1
            ? QCoreApplication::translate("Statistics", "Current streak: %n day with a puzzle solved.",
                                          nullptr, streak)
            : QCoreApplication::translate(
                  "Statistics", "Current streak: %n days in a row with a puzzle solved.", nullptr, streak));
}

void StatisticsDialog::AskToReset()
{
    if (!desktop_.AskYesNo(Translate("Statistics", STATISTICS_CAPTION),
                           Translate("Statistics", RESET_STATISTICS_QUESTION)))
        return;
    // Reached only after a yes. The labels must be filled again, as nothing here watches the
    // record.
    session_.ResetRecord();
    Fill();
}
