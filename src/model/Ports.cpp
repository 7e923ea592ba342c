#include "model/PlaneGeometry.h"
#include "model/Shape.h"

#include <tuple>

namespace ovk {
namespace {

constexpr int kCenterPort = 0;
constexpr Point kMiddle{kFixedOne / 2, kFixedOne / 2};

constexpr Point kRoundRectanglePorts[] = {kMiddle,        {32768, 0},    {63135, 2400}, {65535, 32768}, {63135, 63135},
                                          {32768, 65535}, {2400, 63135}, {0, 32768},    {2400, 2400}};
constexpr Point kEllipsePorts[] = {kMiddle,        {32768, 0},    {55938, 9597}, {65535, 32768}, {55938, 55938},
                                   {32768, 65535}, {9597, 55938}, {0, 32768},    {9597, 9597}};
constexpr Point kArcPorts[] = {kMiddle, {0, 0}, {46340, 19194}, {65535, 65535}};

// A right triangle does without this port, and stored connectors count the others accordingly.
constexpr int kOmittedRightTrianglePort = 3;

// Empty for the types whose ports depend on the shape.
std::span<const Point> FixedPorts(ovkShapeType type)
{
    switch (type) {
    case ovkRoundRectangle:
        return kRoundRectanglePorts;
    case ovkEllipse:
        return kEllipsePorts;
    case ovkArc:
        return kArcPorts;
    default:
        return {};
    }
}

bool HasTracedPorts(const TShape& shape)
{
    return shape.Type != ovkFreeform && FixedPorts(shape.Type).empty();
}

TPointList FreeformPorts(const TShape& shape)
{
    TPointList ports;
    if (shape.HasCenterPort())
        ports.push_back(kMiddle);
    for (int index = 0; index < shape.GetAnchorCount(); ++index)
        ports.push_back(shape.GetVertex(index));
    return ports;
}

Point CenterPort(const TShape& shape)
{
    return shape.AbsoluteToVertex(shape.GetRotationCenter());
}

bool HasCurves(const TShape& shape)
{
    if (shape.IsGroup())
        return std::any_of(shape.Members->begin(), shape.Members->end(), HasCurves);
    return shape.IsCurve() || shape.Type == ovkPlainText || !FixedPorts(shape.Type).empty();
}

// Not the canvas's view: ports that moved with the zoom would have every connector routed anew, and the number of
// pieces that a curve is flattened into would renumber them. Straight edges are traced to the twip.
TViewState TracingView(const TShape& shape)
{
    TViewState view{.ViewOrigin = shape.GetRotationCenter()};
    if (!HasCurves(shape))
        view.DPI = kTwipsPerInch;
    return view;
}

// The centre, every corner of the outline, and the middle of each long edge.
TPointList TracePorts(const TShape& shape)
{
    const TViewState view = TracingView(shape);
    const TPointList corners = shape.TraceOutline(view, false, true).Points;
    const Rect rect = shape.GetAbsoluteRect().Normalized();
    const int longestPlainEdge = std::min(rect.Width(), rect.Height()) / 2;

    TPointList ports{CenterPort(shape)};
    std::optional<Point> previous;
    for (const Point corner : corners) {
        const Point position = view.DeviceToLogicalPoint(corner);
        const Point port = shape.AbsoluteToVertex(position);
        if (previous && TruncateToInt(Distance(*previous, position)) > longestPlainEdge)
            ports.push_back(Rect(ports.back(), port).Center());
        ports.push_back(port);
        previous = position;
    }
    if (!corners.empty() && corners.front() == corners.back())
        ports.pop_back();
    if (shape.Type == ovkRightTriangle && ports.size() > kOmittedRightTrianglePort)
        ports.erase(ports.begin() + kOmittedRightTrianglePort);
    return ports;
}

// Everything that the outline of one shape is made from.
auto OutlineInputsOf(const TShape& s)
{
    return std::tuple(s.Type, s.Hidden, s.GetAbsoluteRect(), s.GetRotationCenter(), s.GetTotalAngle(), s.IsFlippedH(),
                      s.IsFlippedV(), s.PolygonType, s.Vertices, s.PointTypes, s.HasLine, s.LineWidth, s.StartArrow,
                      s.EndArrow, s.StartArrowLength, s.EndArrowLength, s.StartArrowWidth, s.EndArrowWidth,
                      s.DimensionOrientation, s.PlainText, s.TextOffset, s.FontName, s.FontSize, s.Bold, s.Italic,
                      s.Underline, s.Strikethrough);
}

using OutlineInputs = std::vector<decltype(OutlineInputsOf(std::declval<TShape>()))>;

void CollectOutlineInputs(const TShape& shape, OutlineInputs& inputs)
{
    inputs.push_back(OutlineInputsOf(shape));
    if (shape.IsGroup()) {
        for (const TShape& member : *shape.Members)
            CollectOutlineInputs(member, inputs);
    }
}

} // namespace

// Every connector asks for its ports at every repaint, and tracing takes a GDI path. The ports are kept with what
// they were traced from, so that no change of a shape has to remember to discard them.
struct TracedPorts {
    OutlineInputs Inputs;
    TPointList Ports;
};

namespace {

const TPointList& GetTracedPorts(const TShape& shape)
{
    OutlineInputs inputs;
    CollectOutlineInputs(shape, inputs);
    if (!shape.PortCache || shape.PortCache->Inputs != inputs)
        shape.PortCache = std::make_shared<TracedPorts>(TracedPorts{std::move(inputs), TracePorts(shape)});
    return shape.PortCache->Ports;
}

std::optional<Point> PortAt(std::span<const Point> ports, int port)
{
    return port >= 0 && port < std::ssize(ports) ? std::optional(ports[port]) : std::nullopt;
}

std::optional<Point> FindPort(const TShape& shape, int port)
{
    if (!HasTracedPorts(shape))
        return PortAt(shape.BuildPorts(), port);
    return port == kCenterPort ? CenterPort(shape) : PortAt(GetTracedPorts(shape), port);
}

} // namespace

TPointList TShape::BuildPorts() const
{
    if (HasTracedPorts(*this))
        return GetTracedPorts(*this);
    if (Type == ovkFreeform)
        return FreeformPorts(*this);
    const std::span<const Point> ports = FixedPorts(Type);
    return {ports.begin(), ports.end()};
}

bool TShape::HasCenterPort() const
{
    return Type != ovkFreeform || IsClosed() || Filled;
}

int TShape::GetPortCount() const
{
    return static_cast<int>(BuildPorts().size());
}

std::optional<Point> TShape::GetPortPosition(int port) const
{
    const std::optional<Point> fraction = FindPort(*this, port);
    return fraction ? std::optional(VertexToAbsolute(*fraction)) : std::nullopt;
}

int TShape::GetPortAngle(int port) const
{
    const std::optional<Point> position = port == kCenterPort ? std::nullopt : GetPortPosition(port);
    if (!position)
        return kNone;
    return NormalizeAngle(-AngleOfVector(GetAbsoluteRect().Center(), *position));
}

} // namespace ovk
