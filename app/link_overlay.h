// link_overlay.h: the links of a chain Explain Next Step shows, drawn over the cells from
// candidate to candidate; it takes no click, key or focus.
#pragma once

#include <QPainterPath>
#include <QWidget>
#include <functional>
#include <vector>

#include "techniques.h"

class CellEdit;

class LinkOverlay final : public QWidget {
    Q_OBJECT

public:
    // cellAt gives the widget of a cell, a child of parent.
    LinkOverlay(QWidget* parent, std::function<const CellEdit*(int cell)> cellAt);

    // The links to draw, strong ones solid and weak ones dashed, and the chain's two ends
    // (none for a colouring); shown only while there are links.
    void SetLinks(const std::vector<ChainLink>& links, const std::vector<ChainNode>& ends);
    // Covers the cells where they stand now; the window calls this when they move or grow.
    void FitToCells();

    // Where a node's candidate stands, in the overlay's coordinates: the middle of its mark,
    // or of a group's marks.
    QPointF NodeCentre(const ChainNode& node) const;
    // The width of a link's line, and of the ring that marks an end, at the cells' size now.
    double LineWidth() const;
    // The radius of the ring around a node's candidate, at its cell's size now.
    double RingRadius(const ChainNode& node) const;

    // The line of a link, from ring to ring: straight, or bowed where it would run over
    // another of the chain's candidates; empty when the two rings touch.
    QPainterPath LinkPath(const ChainLink& link) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const CellEdit*(int)> cellAt_;
    std::vector<ChainLink> links_;
    std::vector<ChainNode> ends_;
};
