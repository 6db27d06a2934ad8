// bare_window.cpp: the start-up floor: a plain Qt window with what Cellwright's window holds
// (a menu bar of three menus, 81 line edits, three buttons and a label) and nothing else, at
// the size of Cellwright's window with the DejaVu fonts (604 by 512), so that both draw into
// the same amount of window memory.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    for (const char* menu : {"&File", "&Support", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    auto* client = new QWidget(&window);
    for (int cell = 0; cell < 81; ++cell) {
        auto* edit = new QLineEdit(client);
        edit->setGeometry(10 + cell % 9 * 30, 10 + cell / 9 * 26, 26, 22);
    }
    int y = 10;
    for (const char* text : {"HINT", "SOLVE", "Reset"}) {
        auto* button = new QPushButton(QString::fromLatin1(text), client);
        button->setGeometry(300, y, 70, 24);
        y += 30;
    }
    auto* label = new QLabel(QStringLiteral("Status"), client);
    label->setGeometry(10, 250, 360, 40);
    window.setCentralWidget(client);
    window.setFixedSize(604, 512);
    window.show();
    return QApplication::exec();
}
