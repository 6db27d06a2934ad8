// print_bench.cpp: File > Print Puzzles at its largest, 120 new puzzles at 4 a page with their
// solutions, made and laid out to a PDF, for each grade; and the making alone, which is most
// of it. Each iteration makes the same puzzles, from the same seconds.
#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "print_dialogs.h"
#include "printing.h"

namespace {

constexpr std::int64_t FIRST_SECOND = 1766052000;

void BM_PrintPuzzlesToPdf(benchmark::State& state)
{
    const SheetRequest request{MAX_SHEET_PUZZLES, static_cast<Grade>(state.range(0)), 4, true, FIRST_SECOND};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("puzzles.pdf"));
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = NewPrinter(QLocale(QStringLiteral("de_DE")));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        SheetProgress progress;
        if (PrintPuzzleSheets(*printer, request, progress) != SheetOutcome::Printed)
            state.SkipWithError("not printed");
    }
    state.counters["pages"] = SheetPageCount(request);
    state.counters["pdf_kb"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_PrintPuzzlesToPdf)
    ->DenseRange(1, 4)
    ->ArgName("grade")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_MakePuzzlesOnly(benchmark::State& state)
{
    const auto grade = static_cast<Grade>(state.range(0));
    for (auto _ : state)
        for (int number = 1; number <= MAX_SHEET_PUZZLES; ++number)
            benchmark::DoNotOptimize(MakeSheetPuzzle(number, FIRST_SECOND + number - 1, grade));
}
BENCHMARK(BM_MakePuzzlesOnly)
    ->DenseRange(1, 4)
    ->ArgName("grade")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
