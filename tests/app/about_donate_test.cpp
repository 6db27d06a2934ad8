// about_donate_test.cpp: the About box and the donation command.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "about_box.h"
#include "donate.h"
#include "fake_desktop.h"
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

TEST(Settings, DefaultsUseTheReservedDomain)
{
    // Builds for users set their own; the defaults must never point at a real site.
    for (const std::string value : {DEFAULT_DONATION_PAGE, DEFAULT_DONATION_SITE, DEFAULT_CONTACT_EMAIL})
        EXPECT_NE(value.find("example.org"), std::string::npos) << value;
}

} // namespace
