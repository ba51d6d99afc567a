#include "scene/views.h"

#include "kit/ui.h"
#include "scene/figures.h"
#include "scene/view_titles.h"

namespace lumra {

ObjectTable Views::Ghosts() const {
    ObjectTable ghosts = work_.scene.endTable;
    for (int item = 1; item <= kObjectCount; ++item) ghosts[item].kind = work_.scene.startTable[item].kind;
    return ghosts;
}

void Views::DrawAxisArrows() {
    lumra::DrawAxisArrows(screen_, work_.display.viewLayout, work_.state.viewScale, previousScale_);
    previousScale_ = work_.state.viewScale;
}

void Views::SetLayout(bool keepPicture) {
    const int layout = work_.display.viewLayout;
    if (layout == kFourViews) {
        projection_.origins = Projection::kFourOrigins;
        DrawFourViewAxes(screen_);
        return;
    }
    if (!keepPicture) screen_.Fill(kViewArea, Colour::Grey);
    if (layout >= kPlanView && layout <= kLeftView) projection_.origins = OneViewOrigins(kViews[layout - kPlanView]);
}

void Views::DrawViews(const ObjectTable& table, std::optional<Colour> colour) {
    const DisplaySettings& display = work_.display;
    const bool highlight = colour == Colour::White;
    projection_.scale = work_.state.viewScale = ViewScale(table, display, floors_);

    screen_.FloodFill({0, 0}, Colour::Grey);  // makes the background of a screen that another program left black
    SetLayout(highlight);
    for (int item = 1; item <= kObjectCount; ++item) {
        if (highlight && item != work_.state.currentItem) continue;
        DrawFigure(screen_, projection_, table[item],
                   {.colour = colour.value_or(KindColour(table[item].kind)),
                    .floorLimit = FitLimit(display.viewLayout),
                    .solidSpheres = !highlight});
    }
    if (colour != Colour::Grey) {
        if (work_.state.arrows) DrawAxisArrows();
        DrawViewTitles(screen_, display);
    }
    (display.viewLayout == kFourViews ? DrawFourViewFrames : DrawOneViewFrame)(screen_);
}

}  // namespace lumra
