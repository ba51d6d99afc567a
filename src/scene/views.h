// The views of the editor and the animation editor. The picture is never wiped as a whole:
// it changes in passes that draw the old figures in grey and the new ones in colour.
#pragma once

#include "scene/view_layout.h"
#include "scene/view_scale.h"
#include "scene/work.h"

namespace lumra {

class Views {
public:
    // Every pass finds the view scale anew and leaves it in the work's state.
    Views(Screen& screen, Work& work, FloorRule floors) : screen_(screen), work_(work), floors_(floors) {}

    void EraseAllObjects() { DrawViews(work_.scene.startTable, Pass::Erase); }
    void RedrawAllObjects() { DrawViews(work_.scene.startTable, Pass::Redraw); }
    void HighlightCurrentObject() { DrawViews(work_.scene.startTable, Pass::Highlight); }

    // The ghosts: the end values in the shapes of the start table's kinds.
    void EraseEndPositions() { DrawViews(Ghosts(), Pass::Erase); }
    void DrawEndPositions() { DrawViews(Ghosts(), Pass::Ghost); }

    // With the scale bar.
    void DrawAxisArrows();

private:
    enum class Pass { Erase, Redraw, Highlight, Ghost };

    static Colour ColourOf(Pass pass, ObjectKind kind);
    ObjectTable Ghosts() const;
    void DrawViews(const ObjectTable& table, Pass pass);
    void SetLayout(Pass pass);
    void EraseOutdatedScaleBar();

    Screen& screen_;
    Work& work_;
    FloorRule floors_;
    Projection projection_;
    float barScale_ = 0;  // of the scale bar that is on the screen
};

}  // namespace lumra
