// screenshot_palettes.h: the dark palette the README's pictures are drawn in, beside the
// style's own light one.
#pragma once

#include <QColor>
#include <QPalette>

// Starts from a default-constructed QPalette and overrides thirteen roles, returning the result by
// value for the caller to apply. setColor without a colour group sets Active, Inactive and
// Disabled alike, so disabled text looks the same as enabled text. Roles not named here keep their
// default-constructed values.
inline QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2B, 0x2E, 0x33));
    dark.setColor(QPalette::WindowText, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x21, 0x25));
    dark.setColor(QPalette::AlternateBase, QColor(0x2B, 0x2E, 0x33));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Button, QColor(0x36, 0x3A, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x6C, 0xB6, 0xFF));
    dark.setColor(QPalette::Mid, QColor(0x5A, 0x5F, 0x66));
    dark.setColor(QPalette::Light, QColor(0x4A, 0x4F, 0x56));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x1A, 0x1D));
    return dark;
}
