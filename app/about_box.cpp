// about_box.cpp: the About box, built from its template.
#include "about_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "controls.h"
#include "resource.h"
#include "settings.h"

// Supplies the wording of the About box and the modal dialog that shows it. The constructor turns
// a dialog template into widgets, puts the text in the label marked for it and connects the OK
// button. Closing goes through accept or reject, which pass their own result codes to done.
QString AboutText()
{
    // A credit line set when the program was built stays as set; the default one is said in
    // the player's language.
    static constexpr const char* defaultCredit = QT_TRANSLATE_NOOP("About", "by the Cellwright team");
    const QString credit = qstrcmp(AUTHOR_CREDIT, defaultCredit) == 0
                               ? QCoreApplication::translate("About", defaultCredit)
                               : QString::fromUtf8(AUTHOR_CREDIT);
    // One arg call fills all three places in a single pass, so a "%1" inside the title or credit
    // stays as it is.
    return QCoreApplication::translate("About",
                                       "%1\n\n%2\n%3\n\nSend me an email if you like this program, or if "
                                       "you have suggestions for the next version.\n\nEnjoy!")
        .arg(QString::fromUtf8(PROGRAM_TITLE), credit, QString::fromUtf8(CONTACT_EMAIL));
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    const DialogTemplate& dialog = AboutTemplate();
    setWindowTitle(QCoreApplication::translate(dialog.context, dialog.caption));
    setModal(true);
    setFont(DialogFont());
    // Measured after setFont, so that the template's units become pixels of the font the box
    // really uses.
    const DialogUnits units = MeasureDialogUnits(font());
    const std::vector<QWidget*> widgets = BuildControls(this, dialog, units);
    // Widget i is matched to template entry i, so BuildControls must keep the template's order and
    // count.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (control.kind == ControlKind::AboutText)
            static_cast<QLabel*>(widgets[i])->setText(AboutText());
        if (control.id == IDOK) {
            auto* ok = static_cast<QPushButton*>(widgets[i]);
            connect(ok, &QPushButton::clicked, this, &AboutBox::accept);
            ok->setFocus();
        }
    }
    setFixedSize(units.ToPixels(0, 0, dialog.width, dialog.height).size());
    // Runs last, when the label already holds its final text.
    for (QWidget* widget : widgets)
        FitTextToControl(widget);
}

void AboutBox::accept() { done(IDOK); }

void AboutBox::reject() { done(IDCANCEL); }
