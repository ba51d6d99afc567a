// The library manager's four views: the scene, and on request its placed cells.
#include <optional>

#include "library/manager.h"
#include "scene/cell_library.h"
#include "scene/figures.h"
#include "scene/view_scale.h"
#include "scene/view_titles.h"

namespace lumra::library {
namespace {

constexpr float kFloorLimit = 119;

// Returns false, with nothing drawn, when the scale had to grow.
bool DrawLibraryView(Screen& screen, Work& work, const ObjectTable& table, const Triple& offset) {
    const float scale = work.state.viewScale;
    const float reach = Reach(table, FloorRule::Ignored, offset);
    work.state.viewScale = FitScale(scale, work.display.scaleStep, reach, FitLimit(kFourViews));
    if (work.state.viewScale != scale) return false;

    DrawFourViewAxes(screen);
    const Projection projection = Projection{scale}.Shifted(offset);
    for (const SceneObject& object : table) {
        if (object.kind == ObjectKind::Floor && offset != Triple{}) continue;
        DrawFigure(screen, projection, object, {KindColour(object.kind), kFloorLimit, false});
    }
    DrawFourViewFrames(screen);
    return true;
}

bool DrawScene(Screen& screen, Work& work) {
    ClearMenuPanel(screen, kPanelFill);
    screen.Fill(Between({3, 3}, {475, 475}), Colour::Grey);
    DrawFourViewFrames(screen);
    DrawAxisArrows(screen, kFourViews);
    DrawScaleBars(screen, kFourViews, work.state.viewScale);
    DrawViewTitles(screen, {.shortTitles = work.display.shortTitles, .windowTitles = work.display.windowTitles});
    return DrawLibraryView(screen, work, work.scene.startTable, {});
}

// The library is opened when the first cell is needed, and kept for a restart.
bool DrawPlacedCells(Manager& manager, std::optional<CellLibrary>& library) {
    for (const PlacedCell& placed : manager.work.scene.placedCells) {
        if (!placed.name.empty()) {
            if (!library) library.emplace(manager.libraryName);
            const Cell* cell = library->Find(placed.name);
            if (cell && !DrawLibraryView(manager.ui.screen, manager.work, cell->objects, placed.OffsetValue())) {
                return false;
            }
        }
        if (manager.ui.input.PollKey() != kNoKey) break;
    }
    return true;
}

}  // namespace

void ShowViewScreen(Manager& manager, PlacedCellsShown placedCells) {
    // A grown scale starts the screen again. It grows at most once for the scene and once for each cell.
    std::optional<CellLibrary> library;
    for (bool fitted = false; !fitted;) {
        fitted = DrawScene(manager.ui.screen, manager.work) &&
                 (placedCells == PlacedCellsShown::No || DrawPlacedCells(manager, library));
    }
}

}  // namespace lumra::library
