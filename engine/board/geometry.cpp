// geometry.cpp: the names of cells and units.
#include "geometry.h"

#include "translation.h"

std::string CellName(int cell)
{
    return FillArguments(Translate("Cells", "row %1, column %2"),
                         {std::to_string(RowOf(cell) + 1), std::to_string(ColumnOf(cell) + 1)});
}

std::string UnitName(int unit)
{
    static constexpr const char* kinds[] = {
        TRANSLATABLE("Cells", "row %1"), TRANSLATABLE("Cells", "column %1"), TRANSLATABLE("Cells", "box %1")};
    return FillArguments(Translate("Cells", kinds[unit / GRID_SIZE]), {std::to_string(unit % GRID_SIZE + 1)});
}

std::string CellNames(const CellSet& cells, int named)
{
    std::string names;
    const int total = static_cast<int>(cells.count());
    int said = 0;
    for (int cell = 0; cell < CELL_COUNT && said < named; ++cell) {
        if (!cells.test(static_cast<std::size_t>(cell)))
            continue;
        const bool last = said + 1 == total;
        if (said == 0)
            names = CellName(cell);
        else if (last)
            names = FillArguments(Translate("Cells", "%1 and %2", "the last of several cells"),
                                  {names, CellName(cell)});
        else
            names = FillArguments(Translate("Cells", "%1; %2", "between two cells of several"),
                                  {names, CellName(cell)});
        ++said;
    }
    if (total > said) {
        const int more = total - said;
        names = FillArguments(more == 1 ? Translate("Cells", "%1 and %n more cell", nullptr, more)
                                        : Translate("Cells", "%1 and %n more cells", nullptr, more),
                              {names});
    }
    return names;
}
