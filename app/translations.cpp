// translations.cpp: choosing, loading and installing the catalogues.
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "translation.h"

namespace {

std::unique_ptr<QTranslator> programCatalogue;
std::unique_ptr<QTranslator> qtCatalogue;

// The engine's texts, looked up in the installed catalogues.
std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// "de-DE" gives "de_DE" and then "de"; "C" and "POSIX" give nothing.
QStringList CandidatesOf(const QString& language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    QStringList candidates{name};
    if (const qsizetype cut = name.indexOf(QLatin1Char('_')); cut > 0)
        candidates << name.left(cut);
    return candidates;
}

bool IsEnglish(const QString& name)
{
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

} // namespace

QStringList DesktopLanguages() { return QLocale::system().uiLanguages(); }

QString InstallTranslations(const QStringList& languages)
{
    RemoveTranslations();
    for (const QString& language : languages) {
        const QStringList candidates = CandidatesOf(language);
        QString matched;
        for (const QString& name : candidates) {
            programCatalogue = Loaded(QStringLiteral("cellwright_") + name, QStringLiteral(":/translations"));
            if (programCatalogue != nullptr) {
                matched = name;
                break;
            }
        }
        if (programCatalogue == nullptr) {
            // English is the program's own: a language the desktop prefers after it is not used.
            if (!candidates.isEmpty() && IsEnglish(candidates.back()))
                return {};
            continue;
        }
        QCoreApplication::installTranslator(programCatalogue.get());
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const QString& name : candidates) {
            qtCatalogue = Loaded(QStringLiteral("qtbase_") + name, qtFolder);
            if (qtCatalogue != nullptr) {
                QCoreApplication::installTranslator(qtCatalogue.get());
                break;
            }
        }
        InstallTranslator(TranslateWithQt);
        // "de" for the catalogue of German, whichever German the desktop asked for.
        const QString catalogue = programCatalogue->language();
        return catalogue.isEmpty() ? matched : catalogue;
    }
    return {};
}

void RemoveTranslations()
{
    InstallTranslator(nullptr);
    if (qtCatalogue != nullptr)
        QCoreApplication::removeTranslator(qtCatalogue.get());
    if (programCatalogue != nullptr)
        QCoreApplication::removeTranslator(programCatalogue.get());
    qtCatalogue.reset();
    programCatalogue.reset();
}
