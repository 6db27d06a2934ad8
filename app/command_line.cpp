// command_line.cpp: the arguments through Qt's parser.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "translations.h"

CommandLine ReadCommandLine(const QStringList& arguments)
{
    // Qt describes its options in its own catalogue, read only when an option may be shown.
    if (std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                    [](const QString& argument) { return argument.startsWith(QLatin1Char('-')); }))
        ReadQtCatalogue();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Command line", "Play, solve and make Sudoku puzzles."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("Command line", "file", "the argument's name in the help"),
        QCoreApplication::translate("Command line",
                                    "A saved game or a puzzle in any of the formats Load Game reads."),
        QCoreApplication::translate("Command line", "[file]", "the argument in the help's first line"));
    CommandLine command;
    if (!parser.parse(arguments)) {
        command.output = parser.errorText() + QLatin1Char('\n');
        command.exitCode = 2;
        return command;
    }
    if (parser.isSet(help)) {
        command.output = parser.helpText();
        command.exitCode = 0;
        return command;
    }
    if (parser.isSet(version)) {
        command.output = QStringLiteral("Cellwright %1\n").arg(QCoreApplication::applicationVersion());
        command.exitCode = 0;
        return command;
    }
    const QStringList files = parser.positionalArguments();
    if (const int given = static_cast<int>(files.size()); given > 1) {
        command.output = QCoreApplication::translate("Command line",
                                                     "cellwright: one file at a time, please; %n were given.",
                                                     nullptr, given) +
                         QLatin1Char('\n');
        command.exitCode = 2;
        return command;
    }
    if (files.isEmpty())
        return command;
    const QUrl address(files.constFirst());
    const QString path = address.isLocalFile() ? address.toLocalFile() : files.constFirst();
    command.file = QFileInfo(path).absoluteFilePath();
    return command;
}
