// translations.cpp: choosing, loading and installing the catalogues.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "translation.h"

namespace {

// Qt's own catalogue of the language, read the first time Qt asks for one of its texts (a
// dialog's, a button's, a key's name), so that a start that shows none of them reads none of
// it. Qt's contexts are its classes' names; the program's own never start with a Q.
class QtCatalogue final : public QTranslator {
public:
    QtCatalogue(QString file, bool rightToLeft) : file_(std::move(file)), rightToLeft_(rightToLeft) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        if (context == nullptr || context[0] != 'Q')
            return {};
        // Asked whenever a catalogue is installed: the window's direction, which only a
        // right-to-left language changes.
        if (!rightToLeft_ && qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        // The command line's options, described at every start but shown only by --help,
        // which reads the catalogue first (ReadQtCatalogue).
        if (!loaded_.load() && qstrcmp(context, "QCommandLineParser") == 0)
            return {};
        Load();
        return catalogue_.translate(context, source, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

    void Load() const
    {
        std::call_once(once_, [this] {
            (void)catalogue_.load(file_);
            loaded_ = true;
        });
    }

private:
    QString file_;
    bool rightToLeft_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> loaded_{false};
    mutable QTranslator catalogue_;
};

std::unique_ptr<QTranslator> programCatalogue;
std::unique_ptr<QtCatalogue> qtCatalogue;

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
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    const QString base = cut > 0 ? name.left(cut) : name;
    if (cut > 0)
        candidates << base;
    // Then the language as another country speaks it (a Portuguese desktop gets Brazilian
    // Portuguese rather than English); not for Chinese, whose two scripts are not one
    // language to a reader, nor for English, the program's own, whose only catalogue is the
    // pseudo-locale.
    if (base != QLatin1String("zh") && base != QLatin1String("en")) {
        const QStringList others =
            QDir(QStringLiteral(":/translations"))
                .entryList({QStringLiteral("cellwright_%1_*.qm").arg(base)}, QDir::Files);
        for (const QString& file : others) {
            const QString other = file.mid(11, file.size() - 11 - 3); // between "cellwright_" and ".qm"
            if (!candidates.contains(other))
                candidates << other;
        }
    }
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
        const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        for (const QString& name : candidates) {
            const QString file = qtFolder.filePath(QStringLiteral("qtbase_%1.qm").arg(name));
            if (QFileInfo::exists(file)) {
                qtCatalogue =
                    std::make_unique<QtCatalogue>(file, QLocale(name).textDirection() == Qt::RightToLeft);
                QCoreApplication::installTranslator(qtCatalogue.get());
                break;
            }
        }
        // Asked first, as the one installed last.
        QCoreApplication::installTranslator(programCatalogue.get());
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

void ReadQtCatalogue()
{
    if (qtCatalogue != nullptr)
        qtCatalogue->Load();
}
