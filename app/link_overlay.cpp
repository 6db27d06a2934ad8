// link_overlay.cpp: lines from candidate to candidate, on a halo of the cells' base so they
// read across the marks they pass.
#include "link_overlay.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "cell_edit.h"
#include "cell_looks.h"

LinkOverlay::LinkOverlay(QWidget* parent, std::function<const CellEdit*(int cell)> cellAt)
    : QWidget(parent), cellAt_(std::move(cellAt))
{
    // Clicks, the wheel and the pointer go to the cells below; the keyboard never comes here.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void LinkOverlay::SetLinks(const std::vector<ChainLink>& links, const std::vector<ChainNode>& ends)
{
    links_ = links;
    ends_ = ends;
    if (links_.empty()) {
        hide();
        return;
    }
    FitToCells();
    show();
    update();
}

void LinkOverlay::FitToCells()
{
    const QRect first = cellAt_(0)->geometry();
    const QRect last = cellAt_(CELL_COUNT - 1)->geometry();
    if (first.isValid() && last.isValid())
        setGeometry(first.united(last));
}

QPointF LinkOverlay::NodeCentre(const ChainNode& node) const
{
    QPointF sum;
    for (int i = 0; i < node.size; ++i) {
        const CellEdit* cell = cellAt_(node.cells[i]);
        sum += QPointF(cell->pos() - pos()) + cell->MarkPlace(node.digit).center();
    }
    return node.size > 0 ? sum / node.size : sum;
}

double LinkOverlay::RingRadius(const ChainNode& node) const
{
    return cellAt_(node.cells[0])->MarkRingRadius();
}

double LinkOverlay::LineWidth() const { return std::max(2.0, cellAt_(0)->height() / 16.0); }

QPainterPath LinkOverlay::LinkPath(const ChainLink& link) const
{
    const QPointF from = NodeCentre(link.from);
    const QPointF to = NodeCentre(link.to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const double fromRadius = RingRadius(link.from);
    const double toRadius = RingRadius(link.to);
    QPainterPath path;
    if (length <= fromRadius + toRadius)
        return path;
    // A line that would run over another candidate of the chain bows round it, so that the
    // chain never seems to pass through a node it does not link.
    bool crosses = false;
    for (const ChainLink& other : links_)
        for (const ChainNode* node : {&other.from, &other.to}) {
            if (*node == link.from || *node == link.to)
                continue;
            const QPointF at = NodeCentre(*node) - from;
            const double share = (at.x() * along.x() + at.y() * along.y()) / (length * length);
            const QPointF nearest = along * std::clamp(share, 0.0, 1.0);
            crosses |= share > 0.0 && share < 1.0 &&
                       std::hypot(at.x() - nearest.x(), at.y() - nearest.y()) < RingRadius(*node) * 1.5;
        }
    const QPointF normal(-along.y() / length, along.x() / length);
    const QPointF bend = from + along / 2.0 + normal * std::min(length * 0.3, cellAt_(0)->height() * 0.8);
    const QPointF control = crosses ? bend : from + along / 2.0;
    // Each end starts at its candidate's ring, not across its digit.
    const auto towards = [](QPointF start, QPointF target, double by) {
        const QPointF step = target - start;
        return start + step * (by / std::hypot(step.x(), step.y()));
    };
    path.moveTo(towards(from, control, fromRadius));
    path.quadTo(control, towards(to, control, toRadius));
    return path;
}

void LinkOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = LineWidth();
    const QColor ink = ChainColour(palette());
    // Under each line, a halo of the cells' base, so that it reads across the marks it passes.
    QColor halo = palette().color(QPalette::Base);
    halo.setAlphaF(0.7f);
    const QPen under(halo, width + 2.0 * std::max(1.0, width / 2.0), Qt::SolidLine, Qt::RoundCap);
    const QPen solid(ink, width, Qt::SolidLine, Qt::RoundCap);
    QPen dashed(ink, width, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({2.0, 1.5});
    std::vector<QPainterPath> paths;
    for (const ChainLink& link : links_)
        paths.push_back(LinkPath(link));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(under);
    for (const QPainterPath& path : paths)
        painter.drawPath(path);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        painter.setPen(links_[i].kind == LinkKind::Strong ? solid : dashed);
        painter.drawPath(paths[i]);
    }
    // Each end of the chain: a second, wider ring around its candidate's ring.
    painter.setPen(QPen(ink, width));
    for (const ChainNode& end : ends_)
        for (int i = 0; i < end.size; ++i) {
            const ChainNode one{end.digit, 1, {end.cells[i], 0, 0}};
            const double radius = RingRadius(one) + width * 1.5;
            painter.drawEllipse(NodeCentre(one), radius, radius);
        }
}
