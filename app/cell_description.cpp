// cell_description.cpp: the parts of a cell's description, joined.
#include "cell_description.h"

#include <QCoreApplication>
#include <QStringList>

#include "clashes.h"

// Gathers short phrases about one cell and joins them into one string for a screen reader. The
// order is fixed: origin, pencil marks, clashes, then the caller's explanation. Parts that don't
// apply add nothing, so a cell without any gives an empty string.
QString CellDescription(const Game& game, int cell, const std::string& explained)
{
    QStringList parts;
    const CellState& state = game.Cell(cell);
    if (state.origin == Origin::Clue)
        parts << QCoreApplication::translate("Window", "Clue");
    else if (state.origin == Origin::Help)
        parts << QCoreApplication::translate("Window", "Placed as help");
    // Marks are a set with one member per digit; 2 and 5 marked give "Pencil marks 2, 5".
    if (state.marks != 0) {
        QStringList digits;
        for (int digit = 1; digit <= 9; ++digit)
            if (state.marks & DigitSetOf(digit))
                digits << QString::number(digit);
        parts << QCoreApplication::translate("Window", "Pencil marks %1")
                     .arg(digits.join(QStringLiteral(", ")));
    }
    if (game.Clashes().test(static_cast<std::size_t>(cell))) {
        // "Clashes with row 4, column 2 and row 1, column 7"
        const CellSet partners = ClashPartners(GridOfDigits(game.Cells()), RowOf(cell), ColumnOf(cell));
        QString places;
        for (int other = 0; other < CELL_COUNT; ++other) {
            if (!partners.test(static_cast<std::size_t>(other)))
                continue;
            const QString place = QString::fromStdString(CellName(other));
            // Each further cell wraps the text so far: A, then "A and B", then "A and B and C", in
            // ascending cell order.
            places = places.isEmpty()
                         ? place
                         : QCoreApplication::translate("Cells", "%1 and %2", "the last of several cells")
                               .arg(places, place);
        }
        parts << QCoreApplication::translate("Window", "Clashes with %1").arg(places);
    }
    if (!explained.empty())
        parts << QString::fromStdString(explained);
    return parts.join(QStringLiteral(". "));
}
