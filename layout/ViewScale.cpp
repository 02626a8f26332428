/*
 * Finds the rectangle of a step's picture that holds something drawn, and the factor at which a
 * view shows that rectangle. DrawnArea gathers nodes, offered places, marks and interval texts
 * into one Bounds, then adds a margin and cuts it to the picture. ViewScale fits the resulting
 * size into a view, within a range such as CompactScales or PresentationScales gives. The zoom
 * functions limit a separate factor, and no state is kept between calls.
 */
#include "ViewScale.h"

#include "StepLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Geometry;

namespace {

// Room left around the drawing, so that nothing drawn touches the view's edge.
constexpr int Margin = 8;

struct Bounds
{
    // The limits start inside out, so the first add replaces all four, and empty() holds until
    // then.
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();

    void add(int x0, int y0, int x1, int y1)
    {
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
    }
    // A circle of a node's size at `centre`, with whatever rings may go around it.
    void addCircle(Point centre)
    {
        // The reach is rounded up, so a fractional ring width is not cut off.
        const int reach = NodeRadius + int(std::ceil(StepLook::Reach(1)));
        add(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach);
    }
    bool empty() const { return left > right; }
};

} // namespace

Area DrawnArea(const TreeLayout &layout)
{
    Bounds drawn;
    for (const PlacedNode &node : layout.nodes)
        drawn.addCircle(node.centre);
    for (const OpenPlace &place : layout.openPlaces)
        drawn.addCircle(place.centre);
    for (const AnswerMark &mark : layout.answerMarks) {
        const StepLook::MarkShape shape = StepLook::AnswerMarkShape(mark);
        const int reach = shape.radius + int(std::ceil(shape.width));
        drawn.add(shape.centre.x - reach, shape.centre.y - reach, shape.centre.x + reach,
                  shape.centre.y + reach);
    }
    for (const StepLook::BoundsText &text : StepLook::BoundsTexts(layout))
        drawn.add(text.corner.x, text.corner.y, text.corner.x + text.size.width,
                  text.corner.y + text.size.height);
    // Unset limits would overflow int in the subtraction below.
    if (drawn.empty())
        return {{0, 0}, layout.size};
    const int left = std::max(0, drawn.left - Margin);
    const int top = std::max(0, drawn.top - Margin);
    const int right = std::min(layout.size.width, drawn.right + Margin);
    const int bottom = std::min(layout.size.height, drawn.bottom + Margin);
    return {{left, top}, {std::max(1, right - left), std::max(1, bottom - top)}};
}

ScaleRange CompactScales()
{
    return {1, 2};
}

ScaleRange PresentationScales(int screenHeight, double digitHeight)
{
    // For a 1000 pixel screen and digits 10 high, 0.03 * 1000 / 10 gives 3, so the range is 3 to
    // 6.
    const double least =
        digitHeight > 0 ? std::max(1.0, PresentationKeyShare * screenHeight / digitHeight) : 1.0;
    return {least, 2 * least};
}

double ViewScale(Size area, Size view, ScaleRange range)
{
    if (area.width <= 0 || area.height <= 0)
        return range.least;
    // The smaller ratio lets both sides fit: 400 x 200 in 800 x 300 gives min(2, 1.5) = 1.5.
    const double fit = std::min(double(view.width) / area.width, double(view.height) / area.height);
    // std::clamp needs its upper limit no lower than its lower one, which the inner max ensures.
    return std::clamp(fit, range.least, std::max(range.least, range.most));
}

namespace Zoom {

double Kept(double zoom)
{
    // NaN would pass through std::clamp unchanged.
    if (!std::isfinite(zoom))
        return 1;
    return std::clamp(zoom, Least, Most);
}

double In(double zoom)
{
    return Kept(zoom * Step);
}

double Out(double zoom)
{
    return Kept(zoom / Step);
}

} // namespace Zoom
