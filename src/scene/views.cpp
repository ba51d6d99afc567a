/*
 * Draws the object tables in passes that differ in colour and in how much they draw. DrawViews
 * settles the scale first, then removes an outdated scale bar, sets the origins, and draws
 * figures, titles and frames. An erasing pass has to run while the table still holds the old
 * values, since it covers the old figures by drawing them again in grey.
 */
#include "scene/views.h"

#include <utility>

#include "kit/ui.h"
#include "scene/figures.h"
#include "scene/view_titles.h"

namespace lumra {

Colour Views::ColourOf(Pass pass, ObjectKind kind) {
    switch (pass) {
        case Pass::Erase: return Colour::Grey;
        case Pass::Highlight: return Colour::White;
        case Pass::Ghost: return Colour::Black;
        default: return KindColour(kind);
    }
}

ObjectTable Views::Ghosts() const {
    ObjectTable ghosts = work_.scene.endTable;
    // The end table's own kinds are ignored, so a ghost takes the shape of its start object.
    for (int item = 1; item <= kObjectCount; ++item) ghosts[item].kind = work_.scene.startTable[item].kind;
    return ghosts;
}

void Views::EraseOutdatedScaleBar() {
    if (barScale_ == work_.state.viewScale) return;
    // The exchange leaves 0, for which DrawScaleBars draws nothing, so a bar is erased only once.
    DrawScaleBars(screen_, work_.display.viewLayout, std::exchange(barScale_, 0), Colour::Grey);
}

void Views::DrawAxisArrows() {
    barScale_ = work_.state.viewScale;
    // Without the qualifier the name would find this member function itself.
    lumra::DrawAxisArrows(screen_, work_.display.viewLayout);
    DrawScaleBars(screen_, work_.display.viewLayout, barScale_);
}

void Views::SetLayout(Pass pass) {
    const int layout = work_.display.viewLayout;
    if (layout == kFourViews) {
        projection_.origins = Projection::kFourOrigins;
        DrawFourViewAxes(screen_);
        return;
    }
    // A highlight adds one figure to the picture already there, so the area must not be cleared.
    if (pass != Pass::Highlight) screen_.Fill(kViewArea, Colour::Grey);
    // Layout numbers start one later than the views: kFrontView is 2 and picks kViews[1].
    if (layout >= kPlanView && layout <= kLeftView) projection_.origins = OneViewOrigins(kViews[layout - kPlanView]);
}

void Views::DrawViews(const ObjectTable& table, Pass pass) {
    const DisplaySettings& display = work_.display;
    const bool highlight = pass == Pass::Highlight;
    // The new scale must be in the state before EraseOutdatedScaleBar compares it with the bar's.
    // It comes from the whole table even for a highlight, so the one figure lands on its old
    // place.
    projection_.scale = work_.state.viewScale = ViewScale(table, display, floors_);

    screen_.FloodFill({0, 0}, Colour::Grey);  // makes the background of a screen that another program left black
    EraseOutdatedScaleBar();
    SetLayout(pass);
    for (int item = 1; item <= kObjectCount; ++item) {
        if (highlight && item != work_.state.currentItem) continue;
        DrawFigure(screen_, projection_, table[item],
                   {.colour = ColourOf(pass, table[item].kind),
                    .floorLimit = FitLimit(display.viewLayout),
                    .solidSpheres = !highlight});
    }
    if (pass != Pass::Erase) {
        if (work_.state.arrows) DrawAxisArrows();
        DrawViewTitles(screen_, display);
    }
    (display.viewLayout == kFourViews ? DrawFourViewFrames : DrawOneViewFrame)(screen_);
}

}  // namespace lumra
