// print_dialogs.cpp: the print, preview and Print Puzzles dialogs, and the sheets' print job.
#include "print_dialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <tuple>

#include "print_texts.h"

namespace {

QString Text(const char* text) { return QCoreApplication::translate("Print", text); }

// What the last print in this run chose, offered again the next time.
PrintOptions& RememberedOptions()
{
    static PrintOptions options;
    return options;
}

SheetRequest& RememberedRequest()
{
    static SheetRequest request;
    return request;
}

// The file or printer a failure message names.
QString Destination(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printer.outputFileName();
    return printer.printerName();
}

void ShowPlainMessage(QWidget* owner, const char* caption, const std::string& text)
{
    QMessageBox::warning(owner, Text(caption), QString::fromStdString(text));
}

PrintMessageFunction showMessage = ShowPlainMessage;

void ShowFailure(QWidget* owner, const char* caption, const char* text, const QPrinter& printer)
{
    showMessage(owner, caption, Text(text).arg(Destination(printer)).toStdString());
}

} // namespace

void SetPrintMessage(PrintMessageFunction show) { showMessage = show != nullptr ? show : ShowPlainMessage; }

std::unique_ptr<QPrinter> NewPrinter(const QLocale& locale)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetUpPrinter(*printer, locale);
    return printer;
}

PrintChoices::PrintChoices(const PrintOptions& options, Qt::Orientation orientation)
    : filledIn_(new QCheckBox(Text(PRINT_FILLED_IN))), pencilMarks_(new QCheckBox(Text(PRINT_PENCIL_MARKS)))
{
    // The print dialog names the tab by the window title.
    setWindowTitle(Text(PRINT_TAB_TITLE));
    filledIn_->setChecked(options.filledIn);
    pencilMarks_->setChecked(options.pencilMarks);
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->addWidget(new QLabel(Text(PRINT_TAB_INTRO)));
    layout->addWidget(filledIn_);
    layout->addWidget(pencilMarks_);
    layout->addStretch();
    for (QCheckBox* box : {filledIn_, pencilMarks_})
        connect(box, &QCheckBox::toggled, this, [this] { emit Changed(Options()); });
}

PrintOptions PrintChoices::Options() const { return {filledIn_->isChecked(), pencilMarks_->isChecked()}; }

bool RunPrintDialog(QWidget* parent, const GameCells& cells, const QString& title, QPrinter* printer)
{
    std::unique_ptr<QPrinter> own;
    if (printer == nullptr) {
        own = NewPrinter();
        printer = own.get();
    }
    if (printer->docName().isEmpty())
        printer->setDocName(Text(PRINT_DOCUMENT_NAME));
    QPrintDialog dialog(printer, parent);
    dialog.setWindowTitle(Text(PRINT_CAPTION));
    // One page: nothing to choose a range from.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    auto* tab = new PrintChoices(RememberedOptions(), Qt::Vertical);
    dialog.setOptionTabs({tab});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    RememberedOptions() = tab->Options();
    if (PrintGame(*printer, cells, RememberedOptions(), title, QDate::currentDate()))
        return true;
    ShowFailure(parent, PRINT_CAPTION, PRINT_FAILED, *printer);
    return false;
}

void RunPrintPreviewDialog(QWidget* parent, const GameCells& cells, const QString& title, QPrinter* printer)
{
    std::unique_ptr<QPrinter> own;
    if (printer == nullptr) {
        own = NewPrinter();
        printer = own.get();
    }
    QPrintPreviewDialog preview(printer, parent);
    preview.setWindowTitle(Text(PRINT_PREVIEW_CAPTION));
    PrintOptions& options = RememberedOptions();
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* shown) {
        PrintGame(*shown, cells, options, title, QDate::currentDate());
    });
    auto* shownPages = preview.findChild<QPrintPreviewWidget*>();
    if (preview.layout() != nullptr && shownPages != nullptr) {
        auto* choices = new PrintChoices(options, Qt::Horizontal);
        preview.layout()->addWidget(choices);
        QObject::connect(choices, &PrintChoices::Changed, &preview,
                         [&options, shownPages](const PrintOptions& chosen) {
                             options = chosen;
                             shownPages->updatePreview();
                         });
    }
    preview.exec();
}

PrintPuzzlesDialog::PrintPuzzlesDialog(QWidget* parent, const SheetRequest& initial)
    : QDialog(parent), initial_(initial), count_(new QSpinBox), grade_(new QComboBox),
      perPage_(new QComboBox), solutions_(new QCheckBox(Text(PUZZLES_SOLUTIONS)))
{
    setWindowTitle(Text(PUZZLES_CAPTION));
    count_->setRange(1, MAX_SHEET_PUZZLES);
    count_->setValue(std::clamp(initial.count, 1, MAX_SHEET_PUZZLES));
    for (int grade = 0; grade < static_cast<int>(std::size(GRADE_NAMES)); ++grade)
        grade_->addItem(QCoreApplication::translate("Grades", GRADE_NAMES[grade]), grade + 1);
    grade_->setCurrentIndex(std::max(0, grade_->findData(static_cast<int>(initial.grade))));
    for (const int layout : SHEET_LAYOUTS)
        perPage_->addItem(QString::number(layout), layout);
    perPage_->setCurrentIndex(std::max(0, perPage_->findData(initial.perPage)));
    solutions_->setChecked(initial.solutions);

    auto* form = new QFormLayout;
    form->addRow(Text(PUZZLES_COUNT_LABEL), count_);
    form->addRow(Text(PUZZLES_GRADE_LABEL), grade_);
    form->addRow(Text(PUZZLES_PER_PAGE_LABEL), perPage_);
    form->addRow(solutions_);
    auto* buttons = new QDialogButtonBox;
    QPushButton* print = buttons->addButton(Text(PUZZLES_PRINT_BUTTON), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(PUZZLES_CANCEL_BUTTON), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

SheetRequest PrintPuzzlesDialog::Request() const
{
    SheetRequest request = initial_;
    request.count = count_->value();
    request.grade = static_cast<Grade>(grade_->currentData().toInt());
    request.perPage = perPage_->currentData().toInt();
    request.solutions = solutions_->isChecked();
    return request;
}

PrintPuzzlesJob::PrintPuzzlesJob(QWidget* owner, std::unique_ptr<QPrinter> printer,
                                 const SheetRequest& request)
    : QObject(owner), owner_(owner), printer_(std::move(printer)), request_(request)
{
    std::tie(firstPage_, lastPage_) = SheetPagesToPrint(*printer_, request_);
    progress_ = new QProgressDialog(owner);
    progress_->setWindowTitle(Text(PUZZLES_CAPTION));
    progress_->setCancelButtonText(Text(PUZZLES_CANCEL_BUTTON));
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setWindowModality(Qt::NonModal);
    progress_->setMinimumDuration(0);
    progress_->setRange(0, request_.count + (lastPage_ - firstPage_ + 1));
    connect(progress_, &QProgressDialog::canceled, this, [this] { sheetProgress_.cancel = true; });
    ShowProgress();
    progress_->show();

    thread_.reset(
        QThread::create([this] { outcome_ = PrintPuzzleSheets(*printer_, request_, sheetProgress_); }));
    connect(thread_.get(), &QThread::finished, this, &PrintPuzzlesJob::End);
    ticker_.setInterval(50);
    connect(&ticker_, &QTimer::timeout, this, &PrintPuzzlesJob::ShowProgress);
    ticker_.start();
    thread_->start();
}

PrintPuzzlesJob::~PrintPuzzlesJob()
{
    sheetProgress_.cancel = true;
    if (thread_)
        thread_->wait();
    delete progress_;
}

void PrintPuzzlesJob::ShowProgress()
{
    if (!progress_)
        return;
    const int made = sheetProgress_.made;
    const int printed = sheetProgress_.pagesPrinted;
    const int pages = lastPage_ - firstPage_ + 1;
    if (made < request_.count)
        progress_->setLabelText(Text(PUZZLES_MAKING).arg(made + 1).arg(request_.count));
    else
        progress_->setLabelText(
            Text(PUZZLES_PRINTING).arg(firstPage_ + std::min(printed, pages - 1)).arg(lastPage_));
    progress_->setValue(made + printed);
}

void PrintPuzzlesJob::End()
{
    ticker_.stop();
    delete progress_;
    emit Finished(outcome_);
    if (outcome_ == SheetOutcome::Failed)
        ShowFailure(owner_, PUZZLES_CAPTION, PUZZLES_FAILED, *printer_);
    deleteLater();
}

PrintPuzzlesJob* RunPrintPuzzlesDialog(QWidget* parent, const Clock& clock, std::unique_ptr<QPrinter> printer)
{
    PrintPuzzlesDialog choose(parent, RememberedRequest());
    if (choose.exec() != QDialog::Accepted)
        return nullptr;
    SheetRequest request = choose.Request();
    RememberedRequest() = request;
    if (!printer)
        printer = NewPrinter();
    if (printer->docName().isEmpty())
        printer->setDocName(Text(PUZZLES_DOCUMENT_NAME));
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(Text(PUZZLES_CAPTION));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, SheetPageCount(request));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    request.firstSecond = clock.Seconds();
    return new PrintPuzzlesJob(parent, std::move(printer), request);
}
