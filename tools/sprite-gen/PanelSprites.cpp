// The cream pop-up plate in a near-square shape, for the pop-ups about as tall as they are wide:
// the wide plate stretched that tall drew its bottom outline several times thicker than the
// sides and its lower corners as long steps.
#include "Draw.h"

namespace {

using namespace spritegen;

void PanelSprites(std::vector<Sprite>& s) {
    s.push_back({"popup_plate_tall", 256, 268, [](Canvas& c) { OutlinedRoundRect(c, 2, 2, 252, 264, 18, Rgba{250, 240, 220}, 5); }});
}

const bool kAdded = AddSprites(&PanelSprites);

}  // namespace
