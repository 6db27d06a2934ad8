// about_box.h: Help > About ...
#pragma once

#include <QDialog>
#include <QString>

// The text of the About box, with the credit and contact address set at build time.
QString AboutText();

// A fixed-size modal box; OK ends it with IDOK, Esc or the close button with IDCANCEL.
class AboutBox final : public QDialog {
public:
    explicit AboutBox(QWidget* owner);
    void accept() override;
    void reject() override;
};
