// fake_dialog.h: an in-memory grid window that remembers every text written to it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog.h"
#include "grid.h"
#include "random.h"

class FakeDialog : public Dialog {
public:
    std::string ItemText(int id, int capacity) const override
    {
        const auto found = texts.find(id);
        if (found == texts.end() || capacity <= 0)
            return {};
        return found->second.substr(0, static_cast<std::size_t>(capacity - 1));
    }

    void SetItemText(int id, std::string_view text) override
    {
        texts[id] = std::string(text);
        writes.emplace_back(id, std::string(text));
    }

    void UpdateNow() override { updates.push_back(writes.size()); }

    std::string Cell(int row, int column) const
    {
        const auto found = texts.find(CellId(row, column));
        return found == texts.end() ? std::string() : found->second;
    }

    std::string Status() const
    {
        const auto found = texts.find(CTL_STATUS);
        return found == texts.end() ? std::string() : found->second;
    }

    // Types an 81-character grid ('.' or '0' for an empty cell) into the cells.
    void TypeGrid(std::string_view grid)
    {
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const char ch = grid[static_cast<std::size_t>(cell)];
            texts[CTL_CELL_BASE + cell] = (ch == '.' || ch == '0') ? std::string() : std::string(1, ch);
        }
    }

    // The cells as an 81-character string, '.' for a cell that shows no single digit.
    std::string Shown() const
    {
        std::string shown;
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const std::string text = Cell(cell / GRID_SIZE, cell % GRID_SIZE);
            shown += (text.size() == 1 && text[0] >= '1' && text[0] <= '9') ? text[0] : '.';
        }
        return shown;
    }

    std::map<int, std::string> texts;
    std::vector<std::pair<int, std::string>> writes;
    std::vector<std::size_t> updates; // how many writes had been made at each UpdateNow
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t fixed) : seconds(fixed) {}
    std::int64_t Seconds() const override { return seconds; }
    std::int64_t seconds;
};
