/*
 * Draws an object's wireframe in each of the views, first greying out the areas it covers and then
 * drawing its lines. A short-lived Figure joins one object to one view: it projects the object's
 * points, turns lengths into whole pixels by the projection's scale and picks the shape by the
 * object's kind. Kinds without a case, such as haze and ambient light, leave no mark on the
 * screen.
 */
#include "scene/figures.h"

#include <algorithm>
#include <cmath>

#include "kit/numbers.h"

namespace lumra {
namespace {

constexpr double kMarkerRadius = 3;

enum class RingLook { Round, Level, Upright };

RealPoint Beside(RealPoint point, double right, double down = 0) {
    return {point.x + right, point.y + down};
}

// Draws one object in one view.
class Figure {
public:
    Figure(Screen& screen, const Projection& projection, View view, const SceneObject& object, const FigureStyle& style)
        : screen_(screen), projection_(projection), view_(view), object_(object), style_(style) {}

    void HideWhatIsBehind() {
        // A radius below zero pixels is left out here just as in Sphere(), so no grey disc appears
        // without its outline.
        if (object_.kind == ObjectKind::Sphere && style_.solidSpheres && Pixels(Field::radius) >= 0) {
            screen_.Circles(At(Field::posX), 0, Pixels(Field::radius), Colour::Grey);
        }
        if (object_.kind == ObjectKind::Cone && view_ == View::Plan) {
            // Seen from above, the mantle covers what lies between the two radii.
            const double base = Pixels(Field::baseRadius);
            const double apex = Pixels(Field::apexRadius);
            // Radii of opposite sign mean that the mantle narrows to a point on its way, so it
            // covers the middle too: 10 and -4 give a band from 0 to 10, but 10 and 4 one from 4
            // to 10.
            const double inner = (base < 0) != (apex < 0) ? 0 : std::min(std::abs(base), std::abs(apex));
            const double outer = std::max(std::abs(base), std::abs(apex));
            for (const Field centre : {Field::posX, Field::apexX})
                screen_.Circles(At(centre), inner, outer, Colour::Grey);
        }
    }

    void Draw() {
        switch (object_.kind) {
            case ObjectKind::Sphere: return Sphere();
            case ObjectKind::Floor: return Floor();
            case ObjectKind::Light:
            case ObjectKind::ViewPoint: return Marker();
            case ObjectKind::Polygon: return Polygon();
            case ObjectKind::Ring: return Ring();
            case ObjectKind::Cone: return Cone();
            default: return;
        }
    }

private:
    RealPoint At(Field x) const { return projection_(view_, object_.TripleAt(x)); }
    // The result is whole but keeps its sign, which the sphere, marker and cone rely on. In the
    // default rounding mode halves go to the even number: a length of 25 at scale 10 gives 2.
    double Pixels(Field length) const { return std::rint(object_[length] / projection_.scale); }

    void Line(RealPoint from, RealPoint to) { screen_.RealLine(from, to, style_.colour); }
    void Circle(RealPoint centre, double radius) { screen_.Circle(centre, std::abs(radius), style_.colour); }

    void Outline(const std::array<RealPoint, 4>& corners) {
        // The remainder closes the outline: after the line from corner 2 to 3 comes the one from 3
        // back to 0.
        for (std::size_t i = 0; i < corners.size(); ++i) Line(corners[i], corners[(i + 1) % corners.size()]);
    }

    void Sphere() {
        if (Pixels(Field::radius) >= 0) Circle(At(Field::posX), Pixels(Field::radius));
    }

    void Marker() {
        // The size only decides whether there is a marker at all; the circle has the same radius
        // for every size that passes.
        if (Pixels(Field::size) < 0) return;
        Circle(At(Field::posX), kMarkerRadius);
        if (object_.kind == ObjectKind::ViewPoint) Line(At(Field::posX), At(Field::lookAtX));
    }

    void Polygon() { Outline({At(Field::posX), At(Field::corner2X), At(Field::corner3X), At(Field::corner4X)}); }

    void Floor() {
        if (object_[Field::gridSize] <= 0) return;
        // An extent of 1000 at scale 2 is 500 pixels, which a limit of 300 cuts down to 300. With
        // the test for a spacing below 1, this also bounds the number of grid lines.
        const float half = std::min(object_[Field::extent] / projection_.scale, style_.floorLimit);
        const RealPoint origin = projection_(view_, {});
        // From the front and from the side a floor is seen edge on, so a single level line through
        // the origin stands for it.
        if (view_ != View::Plan) return Line(Beside(origin, -half), Beside(origin, half));

        // The Plan's origin lies on the screen's diagonal, so one range serves both directions.
        const float first = static_cast<float>(origin.x) - half;
        const float last = static_cast<float>(origin.x) + half;
        const float spacing = object_[Field::gridSize] / projection_.scale;
        if (spacing < 1) {  // the lines leave no pixel between them
            screen_.Fill(Between({Rounded(first), Rounded(first)}, {Rounded(last), Rounded(last)}), style_.colour);
            return;
        }
        const auto gridLines = [&](float place) {
            Line({first, place}, {last, place});
            Line({place, first}, {place, last});
        };
        // Rounding may carry the sum of the steps past the far edge, so a line that belongs there is drawn by itself.
        const float squares = 2 * half / spacing;
        // The tolerance grows with the number of squares, as the rounding error does. A half side
        // of 100 gives 10 squares at a spacing of 20, which closes the grid, but 6.67 at a spacing
        // of 30, which leaves it open.
        const bool closed = squares > 0 && std::abs(squares - std::rint(squares)) < squares * 1e-6F;
        // A closed grid ends the loop half a step early, so that the far line is neither missed
        // nor drawn twice: from 140 to 340 in steps of 20 the loop draws 140 to 320, and the next
        // line adds 340.
        for (float place = first; place <= (closed ? last - spacing / 2 : last); place += spacing) gridLines(place);
        if (closed) gridLines(last);
    }

    // Seen along its normal a ring is round; from elsewhere it is a line.
    void Ring() {
        using enum RingLook;
        const auto look = [&](RingLook plan, RingLook front, RingLook side) {
            return view_ == View::Plan ? plan : view_ == View::Front ? front : side;
        };
        // Each component is compared with exactly 1, so a ring whose normal has no such component
        // gets no figure. With normalC at 1 it is round in the Plan and a level line in the other
        // views.
        if (object_[Field::normalC] == 1) RingFigure(look(Round, Level, Level));
        if (object_[Field::normalB] == 1) RingFigure(look(Level, Round, Upright));
        if (object_[Field::normalA] == 1) RingFigure(look(Upright, Upright, Round));
    }

    void RingFigure(RingLook look) {
        const RealPoint centre = At(Field::posX);
        const double radius = Pixels(Field::maxRadius);
        if (look == RingLook::Round) {
            Circle(centre, Pixels(Field::minRadius));
            Circle(centre, radius);
        } else if (look == RingLook::Level) {
            Line(Beside(centre, -radius), Beside(centre, radius));
        } else {
            Line(Beside(centre, 0, -radius), Beside(centre, 0, radius));
        }
    }

    void Cone() {
        const RealPoint base = At(Field::posX);
        const RealPoint apex = At(Field::apexX);
        const double baseRadius = Pixels(Field::baseRadius);
        const double apexRadius = Pixels(Field::apexRadius);
        if (view_ != View::Plan) {
            // The corners run round the figure, base from left to right and apex from right to
            // left. Radii of opposite sign make the sides cross, which shows the point where the
            // mantle closes.
            return Outline({Beside(base, -baseRadius), Beside(base, baseRadius), Beside(apex, apexRadius),
                            Beside(apex, -apexRadius)});
        }
        Circle(base, baseRadius);
        Circle(apex, apexRadius);
    }

    Screen& screen_;
    const Projection& projection_;
    View view_;
    const SceneObject& object_;
    const FigureStyle& style_;
};

}  // namespace

Colour KindColour(ObjectKind kind) {
    // Kinds run from 0 to 9, so the product runs from 0 to 7.2 and stays among the first 16
    // colours. The step is less than 1, so neighbouring kinds can share a colour.
    return static_cast<Colour>(Rounded(static_cast<int>(kind) * 0.8));
}

void DrawFigure(Screen& screen, const Projection& projection, const SceneObject& object, const FigureStyle& style) {
    // A large figure reaches into the other views, where it must not hide its own outline.
    for (const View view : kViews) Figure(screen, projection, view, object, style).HideWhatIsBehind();
    for (const View view : kViews) Figure(screen, projection, view, object, style).Draw();
}

}  // namespace lumra
