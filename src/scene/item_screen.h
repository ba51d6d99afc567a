// The list of all fifty slots, and choosing one of them by key or by mouse.
#pragma once

#include "kit/ui.h"
#include "scene/scene.h"

namespace lumra {

constexpr Box kItemListBox{0, 8, 638, 426};

struct ItemListStyle {
    int titleColumn = 34;
    int starredItem = 0;
    KindSet whiteKinds = kUsedKinds + ObjectKind::NotUsed;  // the other kind names are grey
};

// Prints the list into its box, which the caller has drawn.
void PrintItemList(Screen& screen, const Scene& scene, const ItemListStyle& style);

// Returns a used slot and remembers it as the last selected. Throws Abandoned.
int SelectItem(Ui& ui, const Scene& scene, int& lastSelectedItem);

}  // namespace lumra
