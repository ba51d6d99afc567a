// The views of the editor and the animation editor. The picture is never wiped as a whole:
// it changes in passes that draw the old figures in grey and the new ones in colour.
#pragma once

#include <optional>

#include "scene/view_layout.h"
#include "scene/view_scale.h"
#include "scene/work.h"

namespace lumra {

class Views {
public:
    // Every pass finds the view scale anew and leaves it in the work's state.
    Views(Screen& screen, Work& work, FloorRule floors) : screen_(screen), work_(work), floors_(floors) {}

    void EraseAllObjects() { DrawViews(work_.scene.startTable, Colour::Grey); }
    void RedrawAllObjects() { DrawViews(work_.scene.startTable, std::nullopt); }
    void HighlightCurrentObject() { DrawViews(work_.scene.startTable, Colour::White); }

    // The ghosts: the end values in the shapes of the start table's kinds.
    void EraseEndPositions() { DrawViews(Ghosts(), Colour::Grey); }
    void DrawEndPositions() { DrawViews(Ghosts(), Colour::Black); }

    void DrawAxisArrows();

private:
    ObjectTable Ghosts() const;

    // White draws the current object alone; without a colour each object takes that of its kind.
    void DrawViews(const ObjectTable& table, std::optional<Colour> colour);
    void SetLayout(bool keepPicture);

    Screen& screen_;
    Work& work_;
    FloorRule floors_;
    Projection projection_;
    float previousScale_ = 0;
};

}  // namespace lumra
