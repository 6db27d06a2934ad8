// about_donate_test.cpp: the About box and the donation command.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include "about_box.h"
#include "donate.h"
#include "fake_desktop.h"
#include "qt_desktop.h"
#include "resource.h"
#include "settings.h"

namespace {

TEST(AboutBox, ShowsIconTextAndDefaultOk)
{
    AboutBox box(nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Cellwright..."));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    // Name and version, a blank line, credit and address, then the invitation and "Enjoy!".
    const QString text = AboutText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Cellwright ") + QString::fromUtf8(PROGRAM_VERSION));
    EXPECT_EQ(lines[2], QString::fromUtf8(AUTHOR_CREDIT));
    EXPECT_EQ(lines[3], QString::fromUtf8(CONTACT_EMAIL));
    EXPECT_EQ(lines[5],
              QStringLiteral("Send me an email if you like this program, or if you have suggestions for the "
                             "next version."));
    EXPECT_EQ(lines[7], QStringLiteral("Enjoy!"));
    EXPECT_TRUE(lines[1].isEmpty() && lines[4].isEmpty() && lines[6].isEmpty());
    bool textShown = false;
    bool iconShown = false;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        textShown = textShown || label->text() == text;
        iconShown = iconShown || !label->pixmap().isNull();
    }
    EXPECT_TRUE(textShown);
    EXPECT_TRUE(iconShown);
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(buttons[0]->isDefault());
}

// The groups of rows with ink in them, top to bottom, where a group ends at a run of at least
// gap rows with no ink: with gap a line's height, the paragraphs of the text drawn.
int InkedGroups(const QImage& image, QRgb background, int gap)
{
    int groups = 0;
    int blankRows = gap;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        if (ink && blankRows >= gap)
            ++groups;
        blankRows = ink ? 0 : blankRows + 1;
    }
    return groups;
}

TEST(AboutBox, DrawsItsTextLineByLine)
{
    AboutBox box(nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QLabel* shown = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == AboutText())
            shown = label;
    ASSERT_NE(shown, nullptr);
    const QImage image = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // The blank lines part name, credit and address, the invitation and "Enjoy!".
    const int lineHeight = shown->fontMetrics().height();
    EXPECT_EQ(InkedGroups(image, background, lineHeight * 3 / 4), 4);
    // Nothing is cut off at the bottom.
    EXPECT_EQ(InkedGroups(image.copy(0, image.height() - 2, image.width(), 2), background, 1), 0);
}

TEST(AboutBox, OkGivesOneEscapeAndCloseGiveTwo)
{
    struct Case {
        const char* how;
        std::function<void(AboutBox&)> close;
        int result;
    };
    const Case cases[] = {
        {"OK clicked",
         [](AboutBox& box) { QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton); }, IDOK},
        {"Enter", [](AboutBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, IDOK},
        {"Escape", [](AboutBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, IDCANCEL},
        {"close button", [](AboutBox& box) { box.close(); }, IDCANCEL},
    };
    for (const Case& test : cases) {
        AboutBox box(nullptr);
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        test.close(box);
        EXPECT_FALSE(box.isVisible()) << test.how;
        EXPECT_EQ(box.result(), test.result) << test.how;
    }
}

TEST(OnDonate, OpensThePageOrNamesTheSite)
{
    FakeDesktop working;
    OnDonate(working, "https://pay.example.org/give", "pay.example.org");
    EXPECT_EQ(working.openedUrls, std::vector<std::string>{"https://pay.example.org/give"});
    EXPECT_TRUE(working.messages.empty());

    FakeDesktop failing;
    failing.browserWorks = false;
    OnDonate(failing, "https://pay.example.org/give", "pay.example.org");
    ASSERT_EQ(failing.messages.size(), 1u);
    EXPECT_EQ(failing.messages[0].first, "Donate a buck or two...");
    EXPECT_EQ(failing.messages[0].second,
              "Please make a donation (and help me pay for college) by visiting pay.example.org");
}

// An address with what a shell would act on: blanks, quotes, a command, separators.
const std::string kPage = "https://pay.example.org/give?to=me&amount=2 \"bucks\";$(touch hacked)'x'";

// PATH with a stand-in xdg-open first, a shell script whose body the test gives; it runs
// in its own folder, where it can leave files for the test to read.
class FakeOpener {
public:
    explicit FakeOpener(const QByteArray& body) : savedPath_(qgetenv("PATH"))
    {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 9\n" + body + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + savedPath_);
    }
    ~FakeOpener() { qputenv("PATH", savedPath_); }

    bool Has(const char* name) const { return QFile::exists(folder.filePath(QString::fromLatin1(name))); }
    QByteArray Read(const char* name) const
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;

private:
    QByteArray savedPath_;
};

// Message boxes recorded, the browser real.
class BrowserDesktop : public FakeDesktop {
public:
    bool OpenUrl(std::string_view url) override
    {
        FakeDesktop::OpenUrl(url);
        return real.OpenUrl(url);
    }
    QtDesktop real;
};

TEST(OnDonate, ThroughXdgOpenShowsTheMessageOnlyWhenNoBrowserTookThePage)
{
    struct Case {
        const char* name;
        QByteArray body;
        bool messageShown;
    };
    const Case cases[] = {
        {"no browser", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", true},
        {"browser took it", "printf '%s\\n' \"$#\" \"$1\" > arguments; exit 0", false},
        {"opener crashed", "kill -SEGV $$", true},
    };
    for (const Case& test : cases) {
        FakeOpener opener(test.body);
        BrowserDesktop desktop;
        OnDonate(desktop, kPage, "pay.example.org");
        EXPECT_EQ(desktop.openedUrls, std::vector<std::string>{kPage}) << test.name;
        if (test.messageShown) {
            ASSERT_EQ(desktop.messages.size(), 1u) << test.name;
            EXPECT_EQ(desktop.messages[0].first, "Donate a buck or two...");
            EXPECT_EQ(desktop.messages[0].second,
                      "Please make a donation (and help me pay for college) by visiting pay.example.org");
        } else {
            EXPECT_TRUE(desktop.messages.empty()) << test.name;
            // One argument, the address as given: no shell took it apart.
            EXPECT_EQ(opener.Read("arguments").toStdString(), "1\n" + kPage + "\n");
            EXPECT_FALSE(opener.Has("hacked"));
        }
    }
}

TEST(OnDonate, ABrowserStillStartingCountsAsOpenedAndTheWindowKeepsDrawing)
{
    // xdg-open stays while a browser it started in the foreground runs; this one stays until
    // the test lets it go (or for at most 30 s).
    FakeOpener opener(
        "touch started; for i in $(seq 600); do [ -e release ] && break; sleep 0.05; done; touch ended");
    BrowserDesktop desktop;
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    OnDonate(desktop, kPage, "pay.example.org");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(opener.Has("started"));
    EXPECT_FALSE(opener.Has("ended")) << "OnDonate waited for xdg-open to end";
    EXPECT_TRUE(timerRan) << "the event loop stood still while waiting";
    QFile release(opener.folder.filePath(QStringLiteral("release")));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.Has("ended"); }, 30000));
    QTest::qWait(100); // the finished process is cleaned up
}

// A browser left running belongs to the application while Cellwright runs, and is never
// stopped by it: not when the program ends first and everything it owns goes.
TEST(OnDonate, ABrowserLeftRunningIsOwnedAndOutlivesTheProgram)
{
    FakeOpener opener("for i in $(seq 600); do [ -e release ] && break; sleep 0.05; done; touch ended");
    BrowserDesktop desktop;
    OnDonate(desktop, kPage, "pay.example.org");
    EXPECT_TRUE(desktop.messages.empty());
    QObject* running = QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("browser opener"));
    ASSERT_NE(running, nullptr);
    delete running; // as when the application ends
    QFile release(opener.folder.filePath(QStringLiteral("release")));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.Has("ended"); }, 30000)) << "the browser was stopped";
}

// Once the browser has ended, nothing of the opener is left.
TEST(OnDonate, AnOpenerThatEndsLaterIsCleanedUp)
{
    FakeOpener opener("for i in $(seq 600); do [ -e release ] && break; sleep 0.05; done");
    BrowserDesktop desktop;
    OnDonate(desktop, kPage, "pay.example.org");
    ASSERT_NE(QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("browser opener")), nullptr);
    QFile release(opener.folder.filePath(QStringLiteral("release")));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("browser opener")) ==
                   nullptr;
        },
        30000));
}

// Stands in for the desktop's URL handling, where there is no xdg-open.
class RecordingBrowser : public QTextBrowser {
public:
    std::vector<QUrl> opened;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened.push_back(url); }
};

TEST(OnDonate, WithoutXdgOpenQtOpensThePage)
{
    QTemporaryDir empty;
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", empty.path().toLocal8Bit());
    RecordingBrowser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "setSource");
    BrowserDesktop desktop;
    OnDonate(desktop, kPage, "pay.example.org");
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qputenv("PATH", savedPath);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl(QString::fromStdString(kPage)));
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(QtDesktopMessage, TextCanBeSelectedAndCopied)
{
    QtDesktop desktop;
    QString text;
    Qt::TextInteractionFlags flags;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            flags = box->textInteractionFlags();
            box->accept();
        }
    });
    desktop.ShowMessage("Donate a buck or two...", DonationMessage("pay.example.org"));
    EXPECT_EQ(text.toStdString(), DonationMessage("pay.example.org"));
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
}

TEST(Settings, DefaultsUseTheReservedDomain)
{
    // Builds for users set their own; the defaults must never point at a real site.
    for (const std::string value : {DEFAULT_DONATION_PAGE, DEFAULT_DONATION_SITE, DEFAULT_CONTACT_EMAIL})
        EXPECT_NE(value.find("example.org"), std::string::npos) << value;
}

} // namespace
