// app_main.cpp: runs the window tests inside one QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "print_loader.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetPrintModuleFile(QStringLiteral(CELLWRIGHT_PRINT_MODULE));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
