// print_dialogs.h: File > Print..., Print Preview and Print Puzzles...: the dialogs that ask
// what to print and where, and the job that prints puzzle sheets off the window's thread.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "cells.h"
#include "print_module.h"
#include "printing.h"
#include "random.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QThread;

// How the dialogs below show a message box; a plain one until the program lends its own.
void SetPrintMessage(PrintMessageFunction show);

// A high-resolution printer set up for the locale (SetUpPrinter).
std::unique_ptr<QPrinter> NewPrinter(const QLocale& locale = QLocale());

// What a printed game shows besides its clues, as check boxes: the print dialog's tab (laid
// out down) and the preview's row (across).
class PrintChoices final : public QWidget {
    Q_OBJECT

public:
    PrintChoices(const PrintOptions& options, Qt::Orientation orientation);
    PrintOptions Options() const;

signals:
    void Changed(const PrintOptions& options);

private:
    QCheckBox* filledIn_;
    QCheckBox* pencilMarks_;
};

// File > Print...: the print dialog, with a tab for what the game shows on paper (the choice
// of the last print kept), then the page. printer: where to print, as the dialog leaves it;
// nullptr for a new one (NewPrinter). True once printed; false when the user cancels or the
// printing fails, which a message box owned by parent says.
bool RunPrintDialog(QWidget* parent, const GameCells& cells, const QString& title,
                    QPrinter* printer = nullptr);

// Print preview: the page as it will print, the same choices in a row below it, and its
// Print button. printer as for RunPrintDialog.
void RunPrintPreviewDialog(QWidget* parent, const GameCells& cells, const QString& title,
                           QPrinter* printer = nullptr);

// Asks how many puzzles, of which grade, how many a page, and whether with solutions.
class PrintPuzzlesDialog final : public QDialog {
    Q_OBJECT

public:
    PrintPuzzlesDialog(QWidget* parent, const SheetRequest& initial);
    // The choices; firstSecond is left as given.
    SheetRequest Request() const;

private:
    SheetRequest initial_;
    QSpinBox* count_;
    QComboBox* grade_;
    QComboBox* perPage_;
    QCheckBox* solutions_;
};

// Prints the sheets on a thread of its own, showing a progress dialog with Cancel beside the
// window, which stays usable. It ends by emitting Finished (a failure also in a message box)
// and deleting itself; destroyed sooner, with its owner, it cancels and waits for the thread.
class PrintPuzzlesJob final : public QObject {
    Q_OBJECT

public:
    PrintPuzzlesJob(QWidget* owner, std::unique_ptr<QPrinter> printer, const SheetRequest& request);
    ~PrintPuzzlesJob() override;

    QProgressDialog* Progress() const { return progress_; }

signals:
    void Finished(SheetOutcome outcome);

private:
    void ShowProgress();
    void End();

    QPointer<QWidget> owner_;
    std::unique_ptr<QPrinter> printer_;
    SheetRequest request_;
    int firstPage_ = 1;
    int lastPage_ = 1;
    SheetProgress sheetProgress_;
    SheetOutcome outcome_ = SheetOutcome::Failed;
    std::unique_ptr<QThread> thread_;
    QPointer<QProgressDialog> progress_;
    QTimer ticker_;
};

// File > Print Puzzles...: PrintPuzzlesDialog (the choice of the last time kept), then the
// print dialog, then the job, its puzzles made from the clock's second on. printer as for
// RunPrintDialog. The job, or nullptr when the user cancels either dialog.
PrintPuzzlesJob* RunPrintPuzzlesDialog(QWidget* parent, const Clock& clock,
                                       std::unique_ptr<QPrinter> printer = nullptr);
